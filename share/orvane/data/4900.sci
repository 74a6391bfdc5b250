On veut obtenir une solution tampon de pH 5,1 en
dissolvant de l'éthanoate de sodium CH3COONa dans
100,0 mL d'acide éthanoïque à 0,10 mol/L, sans
variation de volume. Les quantités apportées d'acide
et de base ne varient pas. pKa = 4,8 pour ce couple ;
M(CH3COONa) = 82 g/mol.
Quelle masse d'éthanoate de sodium faut-il dissoudre ?



On mélange 1,0.10^-2 mol d'acide fluorhydrique HF
(pKa1 = 3,2 pour HF / F-) et 1,0.10^-2 mol d'éthanoate
de sodium (pKa2 = 4,8 pour CH3COOH / CH3COO-) :
HF + CH3COO- = F- + CH3COOH

Quelle quantité d'ions F- contient le mélange
à l'équilibre ?



Le diagramme de distribution du couple acide
méthanoïque / ion méthanoate (pKa = 3,8) donne les
pourcentages de HCOOH et de HCOO- selon le pH
(ci-contre).

Quel est le pourcentage d'ions HCOO- à pH = 4,8 ?




On veut produire 0,30 L de dihydrogène en 10,0 min
par électrolyse d'une eau acidifiée.
À la cathode : 2 H+ + 2 e- -> H2
À l'anode : 2 H2O -> O2 + 4 H+ + 4 e-

Données : F = 96 500 C/mol ; volume molaire des gaz
Vm = 24 L/mol.
Quelle intensité constante faut-il imposer ?


Pour synthétiser un ester, on remplace l'acide
éthanoïque par l'anhydride éthanoïque, que l'on fait
réagir avec un alcool :
anhydride + alcool -> ester + acide éthanoïque

Par rapport à l'estérification par l'acide, cette
réaction est :



La courbe ci-contre donne la concentration du diiode
formé par la réaction S2O8 2- + 2 I- -> 2 SO4 2- + I2.
On a tracé la tangente à la courbe à la date t = 0.

Quelle est la vitesse initiale de disparition
des ions iodure I-, en mmol.L^-1.min^-1 ?




On réalise une pile cuivre-argent : une lame de cuivre
dans une solution d'ions Cu2+, une lame d'argent dans
une solution d'ions Ag+, un pont salin.
En fonctionnement : Cu + 2 Ag+ -> Cu2+ + 2 Ag.

Dans le circuit extérieur, les électrons circulent :




On synthétise le paracétamol (M = 151 g/mol) à partir
du 4-aminophénol (M = 109 g/mol) et d'un excès
d'anhydride éthanoïque :
C6H7NO + (CH3CO)2O -> C8H9NO2 + CH3COOH
Le rendement de la synthèse est de 80 %.

Quelle masse de 4-aminophénol faut-il pour obtenir
10,0 g de paracétamol ?


Les ions dichromate oxydent l'éthanol en acide
éthanoïque en milieu acide :
2 Cr2O7 2- + 3 C2H6O + 16 H+
-> 4 Cr3+ + 3 C2H4O2 + 11 H2O
Il faut 10,0 mL de dichromate à 0,10 mol/L pour oxyder
l'éthanol de 10,0 mL d'un vin dilué (M(C2H6O) = 46 g/mol).
Quelle est la concentration massique en éthanol du vin dilué ?



On dissout 40,0 mg d'acide benzoïque impur dans de
l'eau, puis on titre par la soude à 2,0.10^-2 mol/L.
Le logiciel trace la dérivée dpH/dV en fonction du
volume versé (ci-contre) : son maximum repère
l'équivalence. M(C6H5COOH) = 122 g/mol ; les
impuretés ne réagissent pas avec la soude.

Quelle est la pureté (pourcentage en masse d'acide
benzoïque) de l'échantillon ?


0,41 g
0,82 g
1,6 g
0,25 g






1,0.10^-2 mol
8,6.10^-3 mol
9,8.10^-3 mol
1,4.10^-3 mol






91 %
50 %
9 %
100 %






2,0 A
8,0 A
1,0 A
4,0 A






plus rapide et totale
plus lente mais totale
aussi lente et limitée
plus rapide et limitée






2,0
4,0
1,0
12






du cuivre vers l'argent
de l'argent vers le cuivre
dans le pont salin
jml






12,5 g
7,22 g
9,02 g
17,3 g






3,1 g/L
4,6 g/L
0,69 g/L
6,9 g/L






43 %
8,5 %
0,85 %
85 %





