On a représenté ci-contre le profil de quatre
lentilles minces en verre, notées a, b, c et d,
plongées dans l'air.

Lesquelles de ces lentilles sont convergentes ?





Un objet AB est placé perpendiculairement à l'axe
d'une lentille convergente de centre O et de
distance focale f' = OF' = 10 cm (figure ci-contre).
Le point A est sur l'axe, avec OA = -30 cm
(valeurs algébriques, sens de la lumière positif).

Où se forme l'image A'B' ?



Un objet AB de hauteur 2,0 cm est placé à 60 cm
devant une lentille convergente de distance focale
f' = 20 cm : OA = -60 cm (valeurs algébriques).

Que vaut la taille algébrique A'B' de l'image ?





Un objet AB est placé entre le foyer objet F et
le centre optique O d'une lentille convergente,
comme sur la figure ci-contre.

Comment est l'image A'B' donnée par la lentille ?





Une lentille mince, dans l'air, a une vergence
C = -4,0 dioptries.

Que vaut sa distance focale f' = OF' ?






On veut que l'image d'un objet AB donnée par une
lentille convergente soit rejetée à l'infini : les
rayons issus du point B émergent de la lentille
parallèles entre eux.

Où faut-il placer le point A de l'objet ?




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






OA' = +15 cm
OA' = -15 cm
OA' = +7,5 cm
OA' = +30 cm






A'B' = +1,0 cm
A'B' = -1,0 cm
A'B' = -4,0 cm
A'B' = +4,0 cm






virtuelle et droite
réelle et renversée
virtuelle et renversée
réelle et droite






f' = +25 cm
f' = -25 cm
f' = -4,0 cm
f' = -0,25 cm






au centre optique O
à 2f' devant la lentille
au foyer image F'
au foyer objet F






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





