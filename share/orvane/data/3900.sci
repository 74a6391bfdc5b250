Une lentille mince convergente L donne, sur un
écran placé à D = 90 cm de l'objet AB, une image
nette renversée deux fois plus grande que l'objet :
gamma = OA'/OA = -2,0 (figure ci-contre).

Relation de conjugaison : 1/OA' - 1/OA = 1/f'

Quelle est la distance focale f' de la lentille ?


Un œil myope voit net entre 10 cm (punctum
proximum) et 40 cm (punctum remotum). On le
corrige avec une lentille de contact, collée à l'œil,
qui lui fait voir net sans accommoder un objet
à l'infini.

Relation de conjugaison : C = 1/OA' - 1/OA

Où se trouve alors son punctum proximum ?

Une loupe a une vergence C = +8,0 dioptries.

Son grossissement commercial G compare l'angle
sous lequel on voit un objet placé dans son plan
focal objet à l'angle sous lequel on le voit à l'œil
nu, à la distance d = 25 cm.

Que vaut G ?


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
R1 = 2,2 kilohms et R2 = 10 kilohms. Alimenté en
+15 V / -15 V, il sature à +14 V et à -14 V.

La tension d'entrée ue est sinusoïdale. Quelle est
son amplitude maximale pour que us reste
sinusoïdale ?


Un circuit oscillant LC associe une bobine
d'inductance L = 10 mH, de résistance négligeable,
et un condensateur de capacité C = 1,0 µF.

Quelle est sa fréquence propre f0 ?





Un émetteur de radio FM émet une onde hertzienne
de fréquence 98,0 MHz.

Célérité des ondes dans l'air : c = 3,00.10^8 m/s.

Quelle est la longueur d'onde ?




Un circuit RLC série oscille librement. Le
condensateur, de capacité C = 2,2 µF, porte à t = 0
la tension uC = 10 V, et le courant est nul.
Une pseudo-période plus tard, le courant est de
nouveau nul et uC, de nouveau maximale, vaut 8,0 V.

Quelle énergie a été dissipée par effet Joule
pendant cette pseudo-période ?


Le circuit d'accord d'un récepteur radio associe
une bobine d'inductance L = 0,25 mH et un
condensateur de capacité réglable C.
On veut capter un émetteur « grandes ondes » de
longueur d'onde lambda = 1 500 m.

Donnée : c = 3,00.10^8 m/s.
Quelle valeur faut-il donner à C ?



f' = 30 cm
f' = 60 cm
f' = 23 cm
f' = 20 cm






à 10 cm de l'œil
à 8,0 cm de l'œil
à 13 cm de l'œil
à 25 cm de l'œil






G = 0,50
G = 2,0
G = 8,0
G = 3,1






50
0,020
51
2,0






50
400
30
4,0






2,5 V
3,3 V
14 V
3,1 V






1,6 kHz
10 kHz
0,16 kHz
0,63 kHz






30,6 m
3,06 m
0,327 m
3,06 km






4,4 µJ
70 µJ
40 µJ
110 µJ






C = 2,5 nF
C = 16 nF
C = 100 nF
C = 2,5 pF





