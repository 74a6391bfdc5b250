Un objet AB est placé à 30 cm devant une lentille
mince convergente de distance focale f' = 10 cm
(figure ci-contre).

Relation de conjugaison (mesures algébriques) :
1/OA' - 1/OA = 1/f'

Où se forme l'image A'B' ?


Un œil myope voit net, sans accommoder, jusqu'à
50 cm au plus (son punctum remotum).

Quelle doit être la vergence de la lentille de
contact (collée à l'œil) qui lui permet de voir net
un objet à l'infini sans accommoder ?




Une loupe est une lentille convergente de distance
focale f' = 5,0 cm.

Son grossissement commercial est calculé pour une
distance minimale de vision distincte de 25 cm.

Quelle est sa valeur ?



Une lunette astronomique afocale (figure) a un
objectif de distance focale f'1 = 1,00 m et un
oculaire de distance focale f'2 = 2,0 cm.

Quel est son grossissement ?





L'objectif d'un microscope a un grandissement
gamma1 = -40. L'oculaire, qui joue le rôle d'une
loupe, a un grossissement commercial G2 = 10.

Quel est le grossissement commercial du microscope ?





L'amplificateur opérationnel, supposé idéal, est
monté en amplificateur inverseur (figure) :
R1 = 10 kilo-ohms et R2 = 47 kilo-ohms.

La tension d'entrée est continue : ue = 0,20 V.

Quelle est la tension de sortie us ?



Un circuit oscillant LC associe une bobine
d'inductance L = 10 mH, de résistance négligeable,
et un condensateur de capacité C = 1,0 µF.

Quelle est sa fréquence propre f0 ?





Un émetteur de radio FM émet une onde hertzienne
de fréquence 98,0 MHz.

Célérité des ondes dans l'air : c = 3,00.10^8 m/s.

Quelle est la longueur d'onde ?




Standard français de télévision : 625 lignes par
image et 25 images par seconde.

Combien de lignes le spot balaie-t-il
en une seconde ?





Le signal vidéo composite d'une ligne comporte le
niveau du blanc, le niveau du noir, les niveaux de
gris et les tops de synchronisation.

Quel est le niveau de tension le plus bas,
« plus noir que le noir » ?





OA' = +7,5 cm
OA' = +15 cm
OA' = -15 cm
OA' = +20 cm






+2,0 dioptries
-0,50 dioptrie
-2,0 dioptries
+50 dioptries






20
1,25
0,20
5,0






50
0,020
102
2,0






50
400
30
4,0






1,1 V
-0,043 V
0,94 V
-0,94 V






1,6 kHz
10 kHz
0,16 kHz
0,63 kHz






30,6 m
3,06 m
0,327 m
3,06 km






625
50
15 625
31 250






le blanc
le noir
les tops de synchro
le gris moyen





