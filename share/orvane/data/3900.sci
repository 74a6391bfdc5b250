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


La figure montre un faisceau de lumière parallèle,
venu du sommet d'un objet très éloigné, qui
traverse une lunette astronomique afocale.

Par rapport à l'objet vu à l'œil nu, l'image que
voit l'observateur est :




Dans un microscope, l'objet AB est placé un peu
avant le foyer objet F1 de l'objectif. L'image
intermédiaire A1B1 se forme entre le foyer objet F2
et le centre optique O2 de l'oculaire, qui joue le
rôle d'une loupe. L'image définitive A'B' est
renversée par rapport à l'objet AB.

Quelle lentille renverse l'image ?


L'amplificateur opérationnel, supposé idéal, est
monté en amplificateur inverseur (figure) :
R1 = 2,2 kilohms et R2 = 10 kilohms. Alimenté en
+15 V / -15 V, il sature à +14 V et à -14 V.

La tension d'entrée ue est sinusoïdale. Quelle est
son amplitude maximale pour que us reste
sinusoïdale ?


Dans un circuit LC idéal, la tension aux bornes du
condensateur, de capacité C = 1,0 µF, s'écrit :
uC(t) = 6,0.cos(1,0.10^4.t) (uC en V, t en s).

Quelle est l'intensité maximale Im du courant
dans le circuit ?




La bande des grandes ondes s'étend de 148,5 kHz à
283,5 kHz. Chaque émetteur y est modulé en amplitude
par des sons de fréquence au plus égale à 4,5 kHz.

Le spectre de chaque émetteur doit tenir dans la
bande sans chevaucher celui d'un autre émetteur.

Combien d'émetteurs peut-on y placer au plus ?


Un circuit RLC série oscille librement. Le
condensateur, de capacité C = 2,2 µF, porte à t = 0
la tension uC = 10 V, et le courant est nul.
Une pseudo-période plus tard, le courant est de
nouveau nul et uC, de nouveau maximale, vaut 8,0 V.

Quelle énergie a été dissipée par effet Joule
pendant cette pseudo-période ?


Dans un récepteur AM, le détecteur d'enveloppe
fournit une tension U0 + Um.cos(2.pi.f.t), qui suit
l'enveloppe du signal modulé. Avant l'amplificateur,
on fait passer cette tension par un condensateur
placé en série.

Quel est le rôle de ce condensateur ?




f' = 30 cm
f' = 60 cm
f' = 23 cm
f' = 20 cm






à 10 cm de l'œil
à 8,0 cm de l'œil
à 13 cm de l'œil
à 25 cm de l'œil






G = 32
G = 2,0
G = 8,0
G = 3,1






renversée et agrandie
droite et agrandie
renversée et rapetissée
droite, de même taille






l'oculaire seulement
l'objectif seulement
l'objectif et l'oculaire
le cristallin de l'œil






2,5 V
2,2 V
2,7 V
3,1 V






60 mA
6,0 µA
0,38 A
9,55 mA






30
15
16
7






4,4 µJ
70 µJ
40 µJ
2,2 µJ






éliminer la tension continue
éliminer la porteuse
choisir l'émetteur
redresser le courant





