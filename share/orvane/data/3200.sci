Une lunette astronomique comporte un objectif,
tourné vers l'objet observé, et un oculaire,
derrière lequel se place l'œil.

Dans le modèle simple de la lunette, l'objectif
et l'oculaire sont des lentilles :




Une lunette astronomique est dite afocale quand
l'image d'un objet à l'infini est elle aussi à
l'infini : un faisceau de rayons parallèles
ressort parallèle (figure ci-contre).

Quelle condition doivent vérifier les foyers de
l'objectif L1 et de l'oculaire L2 ?



Une lunette astronomique afocale a un
grossissement G = 25. La distance entre les
centres optiques de l'objectif et de l'oculaire
vaut O1O2 = 1,04 m.

Quelle est la distance focale f'1 de l'objectif ?




On observe Jupiter, de diamètre apparent à l'œil
nu alpha = 2,2.10^-4 rad, avec une lunette afocale :
objectif de distance focale f'1 = 1,00 m, oculaire
de distance focale f'2 = 5,00 cm.
Le grossissement est G = alpha'/alpha.

Sous quel angle alpha' l'observateur voit-il
l'image de Jupiter dans la lunette ?


L'objectif d'une lunette, de vergence 0,50
dioptrie, donne de la Lune une image A1B1 dans
son plan focal image (figure ci-contre).
Vu de la Terre, le diamètre apparent de la Lune
est alpha = 9,00.10^-3 rad.
Pour un petit angle exprimé en radians, on
peut confondre tan(alpha) et alpha.

Quelle est la taille de l'image A1B1 ?

On règle une lunette astronomique de façon
afocale pour observer les étoiles : l'image
finale est rejetée à l'infini.

Quel est l'intérêt de ce réglage pour un
observateur dont l'œil est normal ?




La figure ci-contre montre deux faisceaux de
lumière parallèle qui traversent une lunette
afocale, de l'objectif L1 à l'oculaire L2, et le
cercle oculaire, où l'observateur place son œil.

Comment définit-on le cercle oculaire ?




Lunette afocale : f'1 = 1,00 m et f'2 = 5,00 cm.
L'oculaire donne de la monture de l'objectif une
image C : le cercle oculaire, où l'on place l'œil.

Relation de conjugaison : 1/O2C - 1/O2O1 = 1/f'2
(valeurs algébriques, sens de la lumière positif)

À quelle distance O2C de l'oculaire faut-il
placer l'œil ?

Une lunette afocale a un objectif de distance
focale f'1 = 80,0 cm et de diamètre D = 60,0 mm,
et un oculaire de distance focale f'2 = 2,00 cm.
Le cercle oculaire est l'image de la monture de
l'objectif donnée par l'oculaire.

Quel est le diamètre d du cercle oculaire ?



Le pouvoir séparateur de l'œil est d'environ
3,0.10^-4 rad : deux étoiles ne sont vues
distinctes que si l'angle entre elles dépasse
cette valeur. On utilise une lunette afocale :
f'1 = 1,20 m et f'2 = 3,0 cm (G = alpha'/alpha).

Quel est le plus petit écart angulaire alpha
de deux étoiles que l'on distingue alors ?



divergentes
une convergente et une divergente
convergentes
jml






F1 et F2 confondus
F'1 et F2 confondus
O1 et F2 confondus
O1 et O2 confondus






f'1 = 1,04 m
f'1 = 4,0 cm
f'1 = 1,08 m
f'1 = 1,00 m






1,1.10^-5 rad
4,4.10^-3 rad
2,2.10^-4 rad
4,4.10^-5 rad






A1B1 = 4,50 mm
A1B1 = 36,0 mm
A1B1 = 18,0 mm
A1B1 = 9,00 mm






le grossissement est maximal
l'image finale est droite
observer sans fatigue
jml






l'image de L1 par L2
l'image de L2 par L1
le foyer image F'2
jml






O2C = 5,00 cm
O2C = 4,77 cm
O2C = 1,05 m
O2C = 5,25 cm






d = 2,05 cm
d = 1,54 mm
d = 1,50 mm
d = 60,0 mm






7,5.10^-6 rad
1,2.10^-2 rad
3,0.10^-4 rad
2,5.10^-4 rad





