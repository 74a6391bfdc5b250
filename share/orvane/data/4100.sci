Lors d'un titrage, on verse progressivement la solution
titrante dans un volume connu de solution à titrer.
La réaction support du titrage est rapide et totale.

Que peut-on dire à l'équivalence ?





On titre V1 = 10,0 mL d'acide chlorhydrique par une
solution d'hydroxyde de sodium de concentration
C2 = 0,100 mol/L avec le montage ci-contre.

Réaction : H3O+ + HO- -> 2 H2O. Volume équivalent :
VE = 12,5 mL.

Quelle est la concentration C1 de l'acide ?


Dosage par étalonnage : on mesure la conductivité de
solutions de chlorure de sodium de concentrations
connues, et l'on trace la droite ci-contre.

Une eau salée, dans les mêmes conditions, a une
conductivité sigma = 0,38 mS/cm.

Quelle est sa concentration en chlorure de sodium ?


Une solution de diiode de concentration
C1 = 2,0.10^-4 mol/L a une absorbance A1 = 0,50 à une
longueur d'onde donnée, dans une cuve de 1,0 cm.

Une solution de diiode inconnue a, dans les mêmes
conditions, une absorbance A = 0,30.
Loi de Beer-Lambert : A = k.C. Quelle est sa concentration ?



On titre V1 = 20,0 mL d'une solution d'ions Fe2+ par
le permanganate de potassium acidifié à C2 = 0,020 mol/L :
MnO4- + 5 Fe2+ + 8 H+ -> Mn2+ + 5 Fe3+ + 4 H2O

Le volume équivalent vaut VE = 12,0 mL.

Quelle est la concentration des ions Fe2+ ?



Dans le titrage des ions Fe2+ par le permanganate,
aucun indicateur coloré n'est ajouté.

Les ions MnO4- sont violets ; les ions Mn2+, Fe2+ et
Fe3+ sont quasi incolores aux concentrations utilisées.

Comment repère-t-on l'équivalence ?



On suit par conductimétrie le titrage d'acide
chlorhydrique par la soude (courbe ci-contre).
Conductivités molaires ioniques (mS.m²/mol) :
H3O+ : 35,0 ; Na+ : 5,0 ; HO- : 19,9 ; Cl- : 7,6.

Pourquoi la conductivité diminue-t-elle avant
l'équivalence ?



La courbe ci-contre est celle du titrage pH-métrique
de l'acide éthanoïque par la soude. On veut refaire le
titrage avec un indicateur coloré. Zones de virage :
hélianthine 3,1 - 4,4 ; rouge de méthyle 4,2 - 6,2 ;
bleu de bromothymol 6,0 - 7,6 ; phénolphtaléine 8,2 - 10.

Quel indicateur choisir ?



Un vinaigre trop concentré est d'abord dilué 10 fois.

Le titrage de la solution diluée par la soude donne
une concentration en acide éthanoïque
Cd = 0,080 mol/L.

Quelle est la concentration du vinaigre commercial ?



Avant un titrage pH-métrique, on ajoute environ
50 mL d'eau distillée à la prise d'essai de 10,0 mL,
pour que les électrodes soient bien immergées.

Par rapport au titrage sans eau ajoutée, le volume
équivalent :





le réactif titré est en excès
réactifs en proportions stœchiométriques
le pH vaut toujours 7
jml






0,125 mol/L
0,0800 mol/L
1,25 mol/L
0,250 mol/L






6,0 mmol/L
0,38 mmol/L
3,0 mmol/L
1,5 mmol/L






3,3.10^-4 mol/L
0,60 mol/L
6,0.10^-5 mol/L
1,2.10^-4 mol/L






0,012 mol/L
0,060 mol/L
0,0024 mol/L
0,030 mol/L






décoloration du mélange
précipité blanc
violet persistant
jml






H3O+ remplacé par Na+
la solution est diluée
Cl- est consommé
HO- s'accumule






hélianthine
rouge de méthyle
BBT
phénolphtaléine






0,0080 mol/L
0,080 mol/L
0,80 mol/L
8,0 mol/L






est inchangé
est multiplié par 6
est divisé par 6
jml





