La molécule d'aspirine (acide acétylsalicylique)
est représentée ci-contre.

Quelle est sa formule brute ?






On synthétise l'aspirine en chauffant l'acide
salicylique avec de l'anhydride éthanoïque :

acide salicylique + anhydride éthanoïque
-> aspirine + autre produit

Quel est l'autre produit de cette réaction ?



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


Sur une plaque de chromatographie, le front de
l'éluant est monté à 6,0 cm au-dessus de la ligne
de dépôt. La tache de l'aspirine se trouve à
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

Dans l'estomac, le pH est voisin de 2.
Sous quelle forme l'aspirine y prédomine-t-elle ?






C7H6O3
C9H10O4
C9H8O4
C8H8O4






l'acide éthanoïque
l'eau
l'éthanol
le méthanol






aucun des deux
l'anhydride éthanoïque
l'acide salicylique
jml






75 %
98 %
54 %
133 %






de l'acide salicylique seul
un mélange des deux
de l'aspirine seule
jml






1,4
4,2 cm
0,30
0,70






la filtration sous vide
la distillation sous vide
le chauffage à reflux
la décantation






de l'acide salicylique
un mélange des deux
de l'aspirine pure
jml






5,00 g
500 g
250 mg
500 mg






la forme acide AH
la forme basique A-
les deux à égalité
jml





