Un jus d'orange a, à 25 °C, un pH égal à 3,5.

On rappelle que [H3O+] = 10^-pH mol/L.

Quelle quantité d'ions oxonium H3O+ libres contient
un verre de 20 cL de ce jus ?




L'acidité du jus d'un citron est due à 2,30 g
d'acide citrique (M = 192 g/mol), un triacide :
une mole d'acide réagit avec trois moles d'ions HO-.

Quel volume de soude à 0,500 mol/L faut-il verser
pour neutraliser tout l'acide de ce jus ?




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




Un soda au cola contient de l'acide phosphorique.
On dégaze 50,0 mL de soda, puis on le titre par la
soude à 2,00.10^-2 mol/L. Le premier saut de pH a
lieu pour VE = 13,5 mL ; il correspond à la réaction
H3PO4 + HO- -> H2PO4- + H2O.
Donnée : M(H3PO4) = 98,0 g/mol.
Quelle est la concentration massique en H3PO4 ?



La courbe ci-contre est celle du titrage de 20,0 mL
d'une solution d'acide lactique par la soude :
l'équivalence est obtenue pour VE = 16,0 mL.
On rappelle que pH = pKa + log([base] / [acide]).

Un lait frais a un pH de 6,6. Que vaut, dans ce lait,
le rapport [lactate] / [acide lactique] ?



Hélianthine : rouge si pH < 3,1, jaune si pH > 4,4.
BBT : jaune si pH < 6,0, bleu si pH > 7,6.
Entre ces valeurs, ils prennent une teinte intermédiaire.

Deux échantillons d'une eau gazeuse, l'un additionné
d'hélianthine, l'autre de BBT, sont tous deux jaunes.
Que peut-on dire du pH de cette eau ?



Un jus de citron a un pH de 2,3. Son acidité est due
principalement à l'acide citrique, un acide faible.

On dilue ce jus 10 fois avec de l'eau distillée.
Le pH de la solution obtenue est :






6,3.10^-5 mol
3,2.10^-4 mol
6,3.10^-3 mol
1,6.10^-3 mol






24,0 mL
7,99 mL
71,9 mL
47,9 mL






0,72°
7,2°
5,0°
1,2°






1,6 °D
8,0 °D
17,8 °D
16 °D






CH3COO-
CH3COOH
autant des deux
jml






il diminue
il reste égal
il augmente
jml






0,529 g/L
5,40.10^-3 g/L
0,265 g/L
7,26 g/L






2,7
2,0.10^-2
5,0.10^2
2,0.10^-3






il est entre 4,4 et 6,0
il est entre 3,1 et 4,4
il est entre 6,0 et 7,6
jml






nettement supérieur à 3,3
entre 2,3 et 3,3
inférieur à 2,3
égal à 3,3





