On réalise le dosage pH-métrique d'une solution
d'acide éthanoïque par une solution d'hydroxyde de
sodium avec le montage ci-contre.

Comment s'appelle la verrerie repérée (1), qui
contient la solution titrante et permet de mesurer
le volume versé à 0,05 mL près ?



Au cours d'un dosage, on dit que l'équivalence est
atteinte lorsque :

A : le pH du mélange réactionnel vaut 7,0 ;
B : le volume versé est égal au volume de la prise
d'essai ;
C : les concentrations des deux réactifs sont égales ;
D : le réactif titrant et le réactif titré ont été
mélangés dans les proportions stœchiométriques.

On dilue 10 fois un vinaigre, puis on dose 20,0 mL
de la solution diluée par la soude à 0,100 mol/L.
La courbe de ce dosage est donnée ci-contre.
Donnée : M(CH3COOH) = 60,0 g/mol.

Quelle masse d'acide éthanoïque contient un litre
de vinaigre ?



On dose 20,0 mL d'acide éthanoïque par la soude.
L'équivalence est obtenue pour VE = 12,0 mL.
Pour un volume versé V = 6,0 mL, le pH-mètre
indique pH = 4,8.

Que peut-on en déduire pour le couple
CH3COOH / CH3COO- ?



On dose de l'acide nitrique (acide fort) par la soude
(base forte), à 25 °C. À l'équivalence, la solution ne
contient que des ions Na+ et NO3-, sans effet sur le pH.
Zones de virage de quelques indicateurs colorés :
hélianthine : 3,1 à 4,4 ;
rouge de méthyle : 4,2 à 6,2 ;
bleu de bromothymol (BBT) : 6,0 à 7,6 ;
phénolphtaléine : 8,2 à 10,0.

Quel indicateur convient le mieux à ce dosage ?
Un détartrant contient de l'acide chlorhydrique. On le
dilue 100 fois, puis on dose VA = 10,0 mL de la solution
diluée par la soude de concentration
cB = 5,0.10^-2 mol/L. Le saut de pH a lieu pour
VE = 15,0 mL.

Quelle est la concentration en acide du détartrant ?



On suit par conductimétrie le dosage de l'acide
chlorhydrique par la soude (courbe ci-contre).
Conductivités molaires ioniques (mS.m²/mol) :
H3O+ : 35,0 ; Na+ : 5,0 ; HO- : 19,9 ; Cl- : 7,6.

Avant l'équivalence, la conductivité diminue car :




On dose 10,0 mL d'une solution d'ions Fe2+ par
une solution acidifiée de permanganate de
potassium à 2,00.10^-2 mol/L. L'équivalence est
obtenue pour VE = 12,5 mL. Équation du dosage :
MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O

Quelle est la concentration des ions Fe2+ ?



On verse goutte à goutte la solution violette de
permanganate dans la solution acidifiée d'ions Fe2+,
presque incolore. Avant l'équivalence, chaque goutte
versée se décolore aussitôt.

Que deviennent les ions MnO4- versés avant
l'équivalence ?



On dose 20,0 mL d'une solution d'ammoniac NH3 à
7,50.10^-2 mol/L par l'acide chlorhydrique à
0,100 mol/L, à 25 °C.
Donnée : pKa (NH4+ / NH3) = 9,2.

Pour quel volume d'acide versé le pH du mélange
vaut-il 9,2 ?




une pipette graduée
une fiole jaugée
une éprouvette
une burette graduée






A
B
C
D






3,60 g
18,0 g
36,0 g
100 g






pKa = 9,6
pKa = 4,8
Ka = 4,8
pKa = 2,4






l'hélianthine
le rouge de méthyle
le bleu de bromothymol
la phénolphtaléine






7,5.10^-2 mol/L
3,0 mol/L
7,5 mol/L
3,3 mol/L






les ions Cl- précipitent
Na+ remplace H3O+
la solution se dilue
HO- s'accumule






0,125 mol/L
2,50.10^-2 mol/L
5,00.10^-3 mol/L
0,200 mol/L






ils s'accumulent
ils sont oxydés par Fe2+
ils sont réduits en Mn2+
jml






7,50 mL
13,3 mL
15,0 mL
26,7 mL





