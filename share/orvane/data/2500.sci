On réalise le dosage pH-métrique d'une solution
d'acide éthanoïque par une solution d'hydroxyde de
sodium avec le montage ci-contre.

Comment s'appelle la verrerie repérée (1), qui
contient la solution titrante et permet de mesurer
le volume versé à 0,05 mL près ?



Au cours d'un dosage, on dit que l'équivalence est
atteinte lorsque :

A : le pH du mélange réactionnel vaut 7,0 ;
B : le réactif titrant et le réactif titré ont été
mélangés dans les proportions stœchiométriques ;
C : le volume versé est égal au volume de la prise
d'essai ;
D : les concentrations des deux réactifs sont égales.

La courbe ci-contre est celle du dosage de 20,0 mL
d'acide éthanoïque par la soude à 0,100 mol/L.
Le point d'équivalence E a pour coordonnées
VE = 12,0 mL et pHE = 8,7.

Le pH à l'équivalence est supérieur à 7 car la
solution contient alors :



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



On dose une solution d'ammoniac NH3 par l'acide
chlorhydrique, à 25 °C.
Donnée : pKa (NH4+ / NH3) = 9,2.

À l'équivalence, la solution contient des ions
ammonium NH4+ et chlorure Cl-. Son pH est :





une pipette graduée
une burette graduée
une fiole jaugée
une éprouvette






A
B
C
D






des ions éthanoate
des ions H3O+ en excès
des ions Na+ basiques
l'acide éthanoïque






pKa = 4,8
pKa = 9,6
Ka = 4,8
pKa = 2,4






l'hélianthine
le rouge de méthyle
le BBT
la phénolphtaléine






7,5.10^-2 mol/L
0,75 mol/L
3,3 mol/L
7,5 mol/L






H3O+ est remplacé par Na+
les ions Cl- précipitent
la solution se dilue
HO- s'accumule






2,50.10^-2 mol/L
5,00.10^-3 mol/L
0,125 mol/L
1,25.10^-3 mol/L






ils s'accumulent sans réagir
ils sont réduits en Mn2+
l'eau les décolore
jml






inférieur à 7
égal à 7
supérieur à 7
jml





