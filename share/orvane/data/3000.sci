On a représenté ci-contre le profil de quatre
lentilles minces en verre, notées a, b, c et d,
plongées dans l'air.

Lesquelles de ces lentilles sont convergentes ?





Un objet AB est placé perpendiculairement à l'axe
d'une lentille convergente de centre O et de
distance focale f' = OF' = 10 cm (figure).
Le point A est sur l'axe, avec OA = -30 cm
(valeurs algébriques, sens de la lumière positif).

Que vaut le grandissement gamma = A'B'/AB ?



Sur un banc d'optique, un objet est placé à 20 cm
devant une lentille convergente (OA = -20 cm).
On obtient une image nette sur un écran placé
de l'autre côté de la lentille, à 80 cm de l'objet.

Que vaut la distance focale f' de la lentille ?




Un objet AB est placé entre le foyer objet F et
le centre optique O d'une lentille convergente,
comme sur la figure ci-contre.

Comment est l'image A'B' donnée par la lentille ?





Une lentille mince de vergence C = -4,0 dioptries
donne l'image A'B' d'un objet AB de hauteur
3,0 cm placé à 50 cm devant elle (OA = -50 cm).

Relation de conjugaison : 1/OA' - 1/OA = C

Que vaut la taille algébrique A'B' de l'image ?



On veut que l'image d'un objet AB donnée par une
lentille convergente de vergence C = 8,0 dioptries
soit rejetée à l'infini : les rayons issus de B
émergent de la lentille parallèles entre eux.

Où faut-il placer le point A de l'objet
(valeurs algébriques, sens de la lumière positif) ?



Un rayon lumineux arrive sur une lentille
convergente parallèlement à son axe optique
(figure ci-contre : F est le foyer objet, F' le
foyer image et O le centre optique).

Après avoir traversé la lentille, ce rayon :




On accole deux lentilles minces de vergences
C1 = +5,0 dioptries et C2 = -2,0 dioptries.
Les vergences de lentilles minces accolées
s'ajoutent.

Quelle est la distance focale f' de l'ensemble ?




Une lentille convergente de distance focale
f' = 10 cm donne sur un écran une image nette
d'un objet AB placé à 15 cm devant elle
(OA = -15 cm, valeurs algébriques).

Quelle est la distance entre l'objet et l'écran ?




On tourne une lentille convergente vers le
Soleil. Une petite image nette et très lumineuse
du Soleil se forme sur une feuille placée à
50 cm derrière la lentille.

Le Soleil étant considéré comme à l'infini,
quelle est la vergence de la lentille ?




a et b
c et d
a et c
b et d






gamma = -0,50
gamma = -2,0
gamma = +2,0
gamma = +1,5






f' = 40 cm
f' = 15 cm
f' = 30 cm
f' = 16 cm






virtuelle et droite
réelle et renversée
virtuelle et renversée
réelle et droite






A'B' = -3,0 cm
A'B' = +1,0 cm
A'B' = -1,0 cm
A'B' = +9,0 cm






OA = +12,5 cm
OA = -8,0 cm
OA = -25,0 cm
OA = -12,5 cm






passe par F'
passe par F
n'est pas dévié
jml






f' = 14 cm
f' = 33 cm
f' = 3,0 cm
f' = 20 cm






15 cm
30 cm
25 cm
45 cm






C = 50 dioptries
C = 0,50 dioptrie
C = 0,020 dioptrie
C = 2,0 dioptries





