Un jus d'orange a, à 25 °C, une concentration en ions
oxonium [H3O+] = 3,2.10^-3 mol/L.

On rappelle que pH = -log [H3O+].

Quel est le pH de ce jus d'orange ?




Le degré d'acidité d'un vinaigre est la masse, en
grammes, d'acide éthanoïque contenue dans 100 g de
vinaigre. On prend 1,0 g/mL pour sa masse volumique.

Donnée : M(CH3COOH) = 60 g/mol.
Quelle est la concentration en acide d'un vinaigre à 6° ?




Un vinaigre est dilué 10 fois. On titre 10,0 mL de la
solution diluée par la soude à 0,100 mol/L : le volume
équivalent vaut VE = 12,0 mL.

Données : M(CH3COOH) = 60 g/mol ; masse volumique du
vinaigre 1,0 g/mL ; le degré est la masse d'acide (g)
dans 100 g de vinaigre. Quel est le degré du vinaigre ?



L'acidité d'un lait s'exprime en degrés Dornic :
1 °D correspond à 0,1 g d'acide lactique par litre.

On titre 10,0 mL de lait par la soude à 0,111 mol/L ;
VE = 1,6 mL. L'acide lactique (M = 90 g/mol) est un
monoacide. Quelle est l'acidité Dornic de ce lait ?




Le diagramme de prédominance du couple acide
éthanoïque / ion éthanoate est donné ci-contre
(pKa = 4,8 à 25 °C).

Un vinaigre a un pH égal à 2,4.
Quelle est l'espèce prédominante du couple ?




Une eau gazeuse contient du dioxyde de carbone dissous,
acide du couple CO2,H2O / HCO3- (pKa = 6,4) :
CO2,H2O + H2O = HCO3- + H3O+

On chauffe légèrement cette eau : le CO2 dissous
s'échappe. Comment varie le pH de l'eau ?




Un comprimé de vitamine C est dissous dans une fiole
jaugée de 100,0 mL. On titre 10,0 mL de cette solution
par la soude à 0,100 mol/L : VE = 2,80 mL.

L'acide ascorbique (M = 176 g/mol) est un monoacide.
Quelle masse d'acide ascorbique le comprimé contient-il ?




La courbe ci-contre est celle du titrage de 20,0 mL
d'une solution d'acide lactique par la soude.
L'équivalence est obtenue pour VE = 16,0 mL.

À la demi-équivalence, [acide] = [base conjuguée].
Quel est le pKa du couple acide lactique / lactate ?




Le bleu de bromothymol (BBT) est jaune pour pH < 6,0,
vert entre 6,0 et 7,6 et bleu pour pH > 7,6.

On ajoute quelques gouttes de BBT à une eau minérale
dont le pH vaut 7,2.
Quelle teinte prend l'eau ?




Un jus de citron a un pH de 2,3. Son acidité est due
principalement à l'acide citrique, un acide faible.

On dilue ce jus 10 fois avec de l'eau distillée.
Le pH de la solution obtenue est :






3,2
-2,5
2,5
11,5






1,0 mol/L
0,10 mol/L
6,0 mol/L
0,60 mol/L






0,72°
72°
1,2°
7,2°






1,6 °D
16 °D
160 °D
8,0 °D






CH3COOH
CH3COO-
autant des deux
jml






il diminue
il augmente
il reste égal
jml






49 mg
280 mg
4,9 g
493 mg






8,2
2,4
7,0
3,9






bleu
jaune
vert
jml






inférieur à 2,3
nettement supérieur à 3,3
égal à 3,3
entre 2,3 et 3,3





