La molécule d'aspirine (acide acétylsalicylique)
est représentée ci-contre.

Quelle est sa formule brute ?






On synthétise l'aspirine C9H8O4 en chauffant
l'acide salicylique C7H6O3 avec l'anhydride
acétique C4H6O3 :

C7H6O3 + C4H6O3 -> C9H8O4 + X

Quelle est la molécule X formée avec l'aspirine ?



On mélange 10,0 g d'acide salicylique
(M = 138 g/mol) et 14,0 mL d'anhydride éthanoïque
(M = 102 g/mol, masse volumique 1,08 g/mL).
Ils réagissent mole à mole.

Quel est le réactif limitant ?




L'acide salicylique (10,0 g, M = 138 g/mol) est le
réactif limitant ; une mole d'acide donne une mole
d'aspirine (M = 180 g/mol). Après purification
et séchage, on obtient 9,8 g d'aspirine.

Quel est le rendement de la synthèse ?




On contrôle le produit par chromatographie sur
couche mince (ci-contre). Dépôts :
A : acide salicylique pur ;
B : aspirine pure du commerce ;
C : produit synthétisé.
Après révélation aux UV, on observe les taches.

Que contient le produit synthétisé ?


Sur une plaque de chromatographie, la tache de
l'acide salicylique, dont le rapport frontal vaut
Rf = 0,85 avec cet éluant, est à 5,1 cm de la
ligne de dépôt. La tache de l'aspirine est à
4,2 cm de cette ligne.

Quel est le rapport frontal Rf de l'aspirine ?



En fin de synthèse, on verse le mélange dans de
l'eau glacée : l'aspirine, peu soluble dans l'eau
froide, cristallise. On récupère les cristaux
avec le montage ci-contre (fiole à vide reliée
à une trompe à eau).

Comment s'appelle cette opération ?



Après recristallisation, le produit sec fond à
135 °C sur le banc Kofler.
Températures de fusion : aspirine 135 °C ;
acide salicylique 159 °C.

Que contient le produit sec ?




On dissout un comprimé d'aspirine dans l'eau, puis
on dose la solution par la soude à 0,100 mol/L :
l'équivalence est obtenue pour VE = 27,8 mL.
L'aspirine (M = 180 g/mol) réagit mole à mole
avec les ions HO-.

Quelle masse d'aspirine le comprimé contient-il ?



L'aspirine est un acide faible noté AH ; le pKa du
couple AH / A- vaut 3,5.

Dans l'estomac, le pH est voisin de 2,0.
Quel pourcentage de l'aspirine y est sous la
forme A- ?





C9H8O4
C7H6O3
C8H8O4
C9H10O4






CH3-CH2-OH
CH3-COOH
CH3-OH
H2O






l'acide salicylique
l'anhydride éthanoïque
aucun des deux
jml






98 %
37 %
75 %
jml






un mélange des deux
de l'acide salicylique seul
de l'aspirine seule
jml






0,82
0,97
0,70
jml






le séchage à l'étuve
le chauffage à reflux
la filtration sous vide
la décantation






les deux mélangés
de l'acide salicylique
de l'aspirine pure
jml






250 mg
111 mg
384 mg
500 mg






3,1 %
50 %
97 %
57 %





