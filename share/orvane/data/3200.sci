Une lunette astronomique comporte un objectif,
tourné vers l'objet observé, et un oculaire,
derrière lequel se place l'œil.

Dans le modèle simple de la lunette, l'objectif
et l'oculaire sont :




Une lunette astronomique est dite afocale quand
l'image d'un objet à l'infini est elle aussi à
l'infini : un faisceau de rayons parallèles
ressort parallèle (figure ci-contre).

Quelle condition doivent vérifier les foyers de
l'objectif L1 et de l'oculaire L2 ?



L'objectif d'une lunette afocale a une distance
focale f'1 = 1,00 m ; l'oculaire a une distance
focale f'2 = 5,00 cm.

Quelle est la distance O1O2 entre les centres
optiques de l'objectif et de l'oculaire ?




Même lunette afocale : f'1 = 1,00 m et
f'2 = 5,00 cm.
Le grossissement est G = alpha'/alpha, où alpha
est le diamètre apparent de l'objet vu à l'œil nu
et alpha' celui de l'image vue dans la lunette.

Que vaut G ?



L'objectif (f'1 = 1,00 m) donne de la Lune une
image A1B1 dans son plan focal image (figure
ci-contre). Vu de la Terre, le diamètre apparent
de la Lune est alpha = 9,0.10^-3 rad.
Pour un petit angle exprimé en radians, on
peut confondre tan(alpha) et alpha.

Quelle est la taille de l'image A1B1 ?


On règle une lunette astronomique de façon
afocale pour observer les étoiles : l'image
finale est rejetée à l'infini.

Quel est l'intérêt de ce réglage pour un
observateur dont l'œil est normal ?




Le cercle oculaire est la meilleure position pour
l'œil de l'observateur : toute la lumière entrée
par l'objectif y passe (figure ci-contre).

Le cercle oculaire est :





Lunette afocale : f'1 = 1,00 m et f'2 = 5,00 cm,
donc O2O1 = -1,05 m (valeurs algébriques).
L'oculaire donne de l'objectif une image C :
le cercle oculaire.

Relation de conjugaison : 1/O2C - 1/O2O1 = 1/f'2

À quelle distance O2C de l'oculaire faut-il
placer l'œil ?

Même lunette : O2O1 = -1,05 m et O2C = 5,25 cm.
L'objectif a un diamètre D = 60 mm. Le cercle
oculaire est l'image de l'objectif par
l'oculaire, avec le grandissement O2C/O2O1.

Quel est le diamètre du cercle oculaire ?




Avec une lunette de grossissement G = 20, on
observe la Lune, dont le diamètre apparent à
l'œil nu est alpha = 9,0.10^-3 rad.

Sous quel angle alpha' l'observateur voit-il
l'image de la Lune dans la lunette ?





deux lentilles divergentes
deux lentilles convergentes
miroir + lentille
jml






F1 et F'2 confondus
F1 et F2 confondus
F'1 et F2 confondus
O1 et F2 confondus






O1O2 = 1,05 m
O1O2 = 0,95 m
O1O2 = 1,00 m
O1O2 = 20 m






G = 0,050
G = 5,0
G = 1,05
G = 20






A1B1 = 0,90 mm
A1B1 = 9,0 mm
A1B1 = 9,0 cm
A1B1 = 9,0 µm






l'œil observe l'image sans accommoder, sans fatigue
l'image finale est droite et plus lumineuse
jml
jml






l'image de l'oculaire donnée par l'objectif
l'image de l'objectif donnée par l'oculaire
jml
jml






O2C = 5,00 cm
O2C = 4,77 cm
O2C = 1,05 m
O2C = 5,25 cm






3,0 mm
1,2 m
60 mm
0,33 mm






4,5.10^-4 rad
9,0.10^-3 rad
0,18 rad
1,8 rad





