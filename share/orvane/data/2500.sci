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



Le pH à l'équivalence du dosage de l'acide
éthanoïque par la soude vaut 8,7. Zones de virage :

   hélianthine : 3,1 - 4,4
   rouge de méthyle : 4,2 - 6,2
   phénolphtaléine : 8,2 - 10,0
   bleu de bromothymol : 6,0 - 7,6

Quel indicateur coloré convient le mieux ?

On dose VA = 10,0 mL d'une solution d'acide
chlorhydrique par une solution d'hydroxyde de
sodium de concentration cB = 5,0.10^-2 mol/L.
Le saut de pH a lieu pour VE = 15,0 mL.

Quelle est la concentration cA de l'acide ?




On suit par conductimétrie le dosage de l'acide
chlorhydrique par la soude (courbe ci-contre).
Conductivités molaires ioniques (mS.m²/mol) :
H3O+ : 35,0   Na+ : 5,0   HO- : 19,9   Cl- : 7,6

Avant l'équivalence, la conductivité diminue car :




On dose 10,0 mL d'une solution d'ions Fe2+ par
une solution acidifiée de permanganate de
potassium à 2,0.10^-2 mol/L. L'équivalence est
obtenue pour VE = 12,5 mL. Équation du dosage :
MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O

Quelle est la concentration des ions Fe2+ ?



Dans le dosage des ions Fe2+ par les ions
permanganate MnO4- (violets), on n'ajoute aucun
indicateur coloré : les ions Fe2+, Fe3+ et Mn2+
sont presque incolores à ces concentrations.

Comment repère-t-on l'équivalence ?




On dose une solution d'ammoniac NH3 par l'acide
chlorhydrique, à 25 °C.
Donnée : pKa (NH4+ / NH3) = 9,2.

À l'équivalence, la solution contient des ions
ammonium NH4+ et chlorure Cl-. Son pH est :





une pipette jaugée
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
la phénolphtaléine
le BBT






3,3.10^-2 mol/L
0,75 mol/L
7,5.10^-3 mol/L
7,5.10^-2 mol/L






H3O+ est remplacé par Na+
les ions Cl- disparaissent
la solution se dilue
HO- s'accumule






2,5.10^-2 mol/L
5,0.10^-3 mol/L
0,125 mol/L
1,25.10^-3 mol/L






la solution se décolore
la teinte violette persiste
le pH vaut 7
un précipité apparaît






inférieur à 7
égal à 7
supérieur à 7
jml





