Une solution d'acide chlorhydrique (acide fort) a un
pH égal à 2,0.

On en prélève 1,0 mL que l'on dilue avec de l'eau
distillée dans une fiole jaugée de 100,0 mL.

Quel est le pH de la solution obtenue ?



On fait réagir l'acide fluorhydrique HF (pKa1 = 3,2)
sur les ions éthanoate CH3COO- (pKa2 = 4,8) :
HF + CH3COO- = F- + CH3COOH

Quelle est la constante d'équilibre K de cette
réaction ?




Le diagramme de distribution du couple acide
méthanoïque / ion méthanoate (pKa = 3,8) donne les
pourcentages de HCOOH et de HCOO- selon le pH
(ci-contre).

Quel est le pourcentage d'ions HCOO- à pH = 4,8 ?




On électrolyse de l'eau acidifiée avec un courant
I = 1,0 A pendant 965 s. À la cathode :
2 H+ + 2 e- -> H2

Données : F = 96 500 C/mol ; volume molaire des gaz
Vm = 24 L/mol. Quel volume de dihydrogène obtient-on ?




Pour synthétiser un ester, on remplace l'acide
éthanoïque par l'anhydride éthanoïque, que l'on fait
réagir avec un alcool :
anhydride + alcool -> ester + acide éthanoïque

Par rapport à l'estérification par l'acide, cette
réaction est :



La courbe ci-contre donne la concentration d'un produit
formé au cours du temps. On a tracé la tangente à la
courbe à la date t = 0.

Quelle est la vitesse volumique initiale de formation
du produit, en mmol.L^-1.min^-1 ?




On réalise une pile cuivre-argent : une lame de cuivre
dans une solution d'ions Cu2+, une lame d'argent dans
une solution d'ions Ag+, un pont salin.
En fonctionnement : Cu + 2 Ag+ -> Cu2+ + 2 Ag.

Dans le circuit extérieur, les électrons circulent :




Le polyéthylène est obtenu par polyaddition de
l'éthylène CH2=CH2 (M = 28 g/mol).

Un échantillon de polyéthylène a une masse molaire
moyenne de 28 000 g/mol.
Quel est son degré de polymérisation moyen ?




Les ions dichromate oxydent l'éthanol en acide
éthanoïque en milieu acide :
2 Cr2O7 2- + 3 C2H6O + 16 H+
    -> 4 Cr3+ + 3 C2H4O2 + 11 H2O

Il a fallu 2,0.10^-3 mol d'ions dichromate pour oxyder
tout l'éthanol d'un échantillon. Combien en contenait-il ?



On titre 20,0 mL d'acide benzoïque par la soude à
0,050 mol/L. Le logiciel trace la dérivée dpH/dV en
fonction du volume versé (ci-contre) : son maximum
repère l'équivalence.

Quelle est la concentration de l'acide benzoïque ?





2,0
4,0
3,0
0,020






0,025
1,6
10^8
40






91 %
50 %
9 %
100 %






0,24 L
0,060 L
0,12 L
12 L






plus lente, limitée
plus rapide et totale
impossible
identique






2,0
12
0,50
6,0






du cuivre vers l'argent
de l'argent vers le cuivre
dans le pont salin
jml






28
100
2000
1000






1,3.10^-3 mol
6,0.10^-3 mol
3,0.10^-3 mol
2,0.10^-3 mol






0,071 mol/L
0,035 mol/L
0,028 mol/L
0,35 mol/L





