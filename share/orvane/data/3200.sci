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




Une autre lunette afocale a pour distances
focales f'1 = 1,00 m et f'2 = 5,00 cm.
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




La figure ci-contre montre deux faisceaux de
lumière parallèle qui traversent une lunette
afocale, de l'objectif L1 à l'oculaire L2, et le
cercle oculaire, où l'observateur place son œil.

Comment définit-on le cercle oculaire ?




Lunette afocale : f'1 = 1,00 m et f'2 = 5,00 cm,
donc O2O1 = -1,05 m (valeurs algébriques).
L'oculaire donne de l'objectif une image C :
le cercle oculaire.

Relation de conjugaison : 1/O2C - 1/O2O1 = 1/f'2

À quelle distance O2C de l'oculaire faut-il
placer l'œil ?

Lunette afocale : f'1 = 1,00 m et f'2 = 5,00 cm.
L'objectif a un diamètre D = 60 mm. Le cercle
oculaire est l'image du contour de l'objectif
donnée par l'oculaire.

Quel est le diamètre du cercle oculaire ?




On observe la Lune, de diamètre apparent à l'œil
nu alpha = 9,0.10^-3 rad, avec une lunette afocale :
objectif de distance focale f'1 = 90 cm, oculaire
de distance focale f'2 = 4,5 cm.

Sous quel angle alpha' l'observateur voit-il
l'image de la Lune dans la lunette ?




divergentes
une convergente et une divergente
convergentes
jml






F1 et F'2 confondus
F1 et F2 confondus
F'1 et F2 confondus
O1 et F2 confondus






f'1 = 1,00 m
f'1 = 4,0 cm
f'1 = 1,04 m
f'1 = 1,08 m






G = 0,050
G = 0,20
G = 21
G = 20






A1B1 = 0,90 mm
A1B1 = 9,0 mm
A1B1 = 0,16 mm
A1B1 = 9,0 µm






le grossissement est maximal
l'œil voit l'image sans accommoder
l'image finale est droite
jml






l'image de L1 par L2
l'image de L2 par L1
le foyer image F'2
jml






O2C = 5,00 cm
O2C = 4,77 cm
O2C = 1,05 m
O2C = 5,25 cm






3,2 mm
1,2 m
3,0 mm
60 mm






0,18 rad
4,5.10^-4 rad
1,8.10^-3 rad
9,0.10^-3 rad





