Une solution d'acide éthanoïque de concentration
apportée C = 5,0.10^-2 mol.L^-1 a un pH de 3,0.

Quelle proportion des molécules d'acide introduites
a réagi avec l'eau (coefficient de dissociation) ?





Une solution d'acide méthanoïque HCOOH, de
concentration apportée C = 1,0.10^-2 mol.L^-1, a un
pH de 2,9 à 25 °C. Seule la réaction de l'acide avec
l'eau produit des ions H3O+.

Que vaut la constante d'acidité Ka du couple
HCOOH/HCOO- (calcul sans approximation) ?



Le diagramme ci-contre donne les domaines de
prédominance des deux espèces du couple
CH3COOH/CH3COO-.

Une solution de ce couple a un pH de 6,0.
Que vaut le rapport [CH3COO-] / [CH3COOH] ?




Pour un couple acide/base :
pH = pKa + log([base]/[acide]).

Une solution contient de l'ammoniac NH3 et des ions
ammonium NH4+ (pKa = 9,2), avec [NH3] = 10 × [NH4+].
Quel est le pH de cette solution ?




Voici les pKa de quelques couples à 25 °C :
HCOOH/HCOO- : 3,7
CH3COOH/CH3COO- : 4,8
HClO/ClO- : 7,5
NH4+/NH3 : 9,2

Quel est, parmi ces acides, l'acide le plus fort ?



On prépare deux solutions de même concentration
apportée C = 1,0.10^-2 mol.L^-1 :
S1, d'acide chlorhydrique (acide fort), de pH noté pH1 ;
S2, d'acide éthanoïque (acide faible), de pH noté pH2.

Comment se comparent leurs pH ?




Le bleu de bromothymol (BBT) est un indicateur coloré
dont la zone de virage est représentée ci-contre.

Quelques gouttes de BBT versées dans un échantillon
de l'eau d'un aquarium lui donnent une teinte verte.
Que peut-on dire du pH de cette eau ?




On fait réagir l'acide éthanoïque (couple
CH3COOH/CH3COO-, pKa1 = 4,8) sur l'ammoniac
(couple NH4+/NH3, pKa2 = 9,2) :
CH3COOH + NH3 = CH3COO- + NH4+

La constante d'équilibre de cette réaction est
K = Ka1 / Ka2. Que vaut K ?



On dissout 2,0.10^-2 mol d'acide éthanoïque
(Ka = 1,6.10^-5) dans de l'eau, puis on ajoute
1,0.10^-2 mol d'hydroxyde de sodium ; la réaction
CH3COOH + HO- donne CH3COO- + H2O est totale.
On obtient une solution tampon.

Quel est le pH de cette solution ?



Une solution d'ammoniac de concentration apportée
C = 1,0.10^-2 mol.L^-1 a un pH de 10,6 à 25 °C
(Ke = 1,0.10^-14).

Que peut-on dire de la réaction de l'ammoniac avec
l'eau : NH3 + H2O = NH4+ + HO- ?





20 %
100 %
50 %
2,0 %






1,8.10^-4
1,6.10^-4
1,4.10^-1
1,6.10^-6






1,2
16
0,063
1,25






8,2
9,2
10,2
jml






NH4+
HClO
CH3COOH
HCOOH






pH1 < pH2
pH1 = pH2
pH1 > pH2
jml






plus petit que 6,0
entre 6,0 et 7,6
plus grand que 7,6
jml






4,4
4,0.10^-5
2,5.10^4
1,9






4,8
4,5
7,0
5,1






elle est totale
elle n'a pas lieu
elle est très limitée
jml





