Une solution d'acide chloroéthanoïque ClCH2COOH
de concentration apportée C = 1,0.10^-2 mol/L a une
conductivité sigma = 120 mS/m à 25 °C.
On néglige les ions HO-.
lambda(H3O+) = 35,0 mS.m²/mol ;
lambda(ClCH2COO-) = 4,2 mS.m²/mol.

Quel est le pKa du couple ClCH2COOH / ClCH2COO- ?


On dispose d'une solution d'ammoniac NH3 de
concentration apportée C = 0,10 mol/L à 25 °C.
Donnée : pKa(NH4+ / NH3) = 9,2.

La base est faiblement protonée : on admet que
[NH3] = C à l'équilibre.
Quel est le pH de la solution ?



La courbe ci-contre est celle du titrage de 20,0 mL
d'une solution d'ammoniac par l'acide chlorhydrique
à 0,10 mol/L. La réaction support du titrage est :
NH3 + H3O+ -> NH4+ + H2O

Quelle est la concentration de la solution d'ammoniac ?




Une eau oxygénée à 0,100 mol/L se décompose lentement.
À une date t, on en prélève 10,0 mL que l'on refroidit
et titre aussitôt par le permanganate à 0,020 mol/L :
2 MnO4- + 5 H2O2 + 6 H+ -> 2 Mn2+ + 5 O2 + 8 H2O
Le volume équivalent vaut VE = 8,0 mL.

Quel pourcentage de H2O2 s'est décomposé à cette date ?



On ajoute 20,0 mL de diiode à 5,0.10^-3 mol/L (excès)
à 10,0 mL d'une solution de vitamine C :
C6H8O6 + I2 -> C6H6O6 + 2 I- + 2 H+
Le diiode restant est titré par le thiosulfate à
1,0.10^-2 mol/L : VE = 8,0 mL.
I2 + 2 S2O3 2- -> 2 I- + S4O6 2-
Quelle est la concentration en vitamine C ?



On chauffe à reflux 2,21 g d'un triglycéride avec
20,0 mL de potasse (K+ + HO-) à 0,500 mol/L, en excès :
triglycéride + 3 HO- -> glycérol + 3 R-COO-
L'excès d'ions HO- est ensuite titré par l'acide
chlorhydrique à 0,500 mol/L : VE = 5,00 mL.

Quelle est la masse molaire du triglycéride ?



On dispose de trois acides alpha-aminés : la glycine,
l'alanine et la valine. Un dipeptide résulte de la
condensation de deux d'entre eux, identiques ou non.

Sans tenir compte de la stéréoisomérie, combien de
dipeptides différents peut-on obtenir ?




On titre 20,0 mL d'un mélange d'acide chlorhydrique
et d'acide éthanoïque par la soude à 0,10 mol/L.
La courbe pH = f(V) présente deux sauts : à 8,0 mL
(fin du titrage de l'acide fort), puis à 20,0 mL
(fin du titrage de l'acide éthanoïque).

Quelle est la concentration en acide éthanoïque ?



Le spectre d'absorption d'une solution de permanganate
de potassium est donné ci-contre.

On veut suivre sa concentration par spectrophotométrie
avec la meilleure sensibilité.
À quelle longueur d'onde règle-t-on l'appareil ?




On mélange 1,0 mol d'acide éthanoïque, 1,0 mol
d'éthanol, 1,0 mol d'éthanoate d'éthyle et 1,0 mol
d'eau. La constante de l'équilibre
acide + alcool = ester + eau vaut K = 4,0.

Quelle quantité d'ester le mélange contient-il
à l'équilibre ?




2,5
2,9
3,0
2,7






13
12,1
11,1
11,6






0,20 mol/L
2,5.10^-2 mol/L
0,10 mol/L
5,0.10^-2 mol/L






60 %
40 %
84 %
94 %






2,0.10^-3 mol/L
4,0.10^-3 mol/L
6,0.10^-3 mol/L
3,0.10^-3 mol/L






295 g/mol
884 g/mol
663 g/mol
221 g/mol






3
6
9
27






0,040 mol/L
0,10 mol/L
0,030 mol/L
0,060 mol/L






530 nm
400 nm
700 nm
570 nm






1,6 mol
2,0 mol
1,7 mol
1,33 mol





