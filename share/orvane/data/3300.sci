Un microscope est formé d'un objectif L1 et d'un
oculaire L2, deux lentilles convergentes. Sur le
schéma ci-contre, la distance Delta = F'1F2, du
foyer image de l'objectif au foyer objet de
l'oculaire, est fixée par le constructeur.

Comment s'appelle cette distance ?



On souhaite que l'image définitive donnée par
le microscope soit à l'infini, pour que l'œil
normal l'observe sans accommoder.

Où doit se trouver l'image intermédiaire A1B1
donnée par l'objectif ?




L'objectif d'un microscope a une distance focale
f'1 = 5,00 mm ; l'intervalle optique vaut
Delta = F'1F2 = 160 mm. L'image intermédiaire
A1B1 se forme au foyer objet F2 de l'oculaire.

Relation de conjugaison : 1/O1A1 - 1/O1A = 1/f'1

Où faut-il placer l'objet AB ?


L'objectif d'un microscope a une distance focale
f'1 = 4,0 mm ; l'intervalle optique vaut
Delta = F'1F2 = 160 mm. Il donne d'une cellule
AB = 20 µm une image A1B1 placée en F2.

Relation de Newton : gamma1 = -F'1A1/f'1

Que vaut la taille algébrique A1B1 de l'image ?


L'objectif d'un microscope a un grandissement
de valeur absolue |gamma1| = 32. L'oculaire, de
distance focale f'2 = 2,5 cm, a un grossissement
commercial G2 = 0,25/f'2 (f'2 en mètres).

Quel est le grossissement commercial
G = |gamma1| × G2 du microscope ?



La puissance d'un microscope est P = alpha'/AB,
alpha' en rad et AB en m. Pour une image à
l'infini : P = Delta/(f'1.f'2).
On l'équipe d'un objectif f'1 = 5,0 mm, avec
Delta = 160 mm, et d'un oculaire « ×10 » :
G2 = 0,25/f'2 = 10 (f'2 en m).

Que vaut P ?


Sur la figure ci-contre, l'objet AB est placé un
peu avant le foyer objet F1 de l'objectif L1 d'un
microscope. L'objectif en donne une image
intermédiaire A1B1, observée ensuite à travers
l'oculaire.

Comment est cette image A1B1 ?



On observe au microscope une cellule de taille
AB = 10 µm. Le grossissement commercial est
G = alpha'/alpha = 320, où alpha = AB/d est le
diamètre apparent de la cellule vue à l'œil nu
à d = 25 cm.

Sous quel angle alpha' voit-on l'image ?



Le pouvoir séparateur de l'œil est d'environ
3,0.10^-4 rad. Un microscope a Delta = 180 mm,
f'1 = 3,0 mm et f'2 = 20 mm ; sa puissance est
P = alpha'/AB = Delta/(f'1.f'2) (en m^-1).

En ne tenant compte que de l'œil (on néglige la
diffraction), quelle est la plus petite taille AB
d'un détail que l'on peut distinguer ?


Dans un microscope, l'objectif et l'oculaire
sont fixés aux extrémités d'un même tube. Pour
faire la mise au point, on tourne la vis de
réglage qui déplace le tube (ou la platine).

Que modifie-t-on ainsi ?





l'intervalle optique
la distance focale totale
le cercle oculaire
la vergence






au foyer image F'1
au foyer objet F1
au foyer objet F2
au foyer image F'2






O1A = -5,00 mm
O1A = +5,16 mm
O1A = -4,85 mm
O1A = -5,16 mm






A1B1 = -0,80 mm
A1B1 = +0,80 mm
A1B1 = -0,50 µm
A1B1 = -3,2 mm






G = 42
G = 1280
G = 80
G = 320






320 dioptries
6,40 dioptries
1,28.10^3 dioptries
1,28.10^-3 dioptrie






virtuelle et droite
réelle et droite
réelle et renversée
virtuelle et renversée






4,0.10^-5 rad
1,3.10^-2 rad
3,2.10^-3 rad
1,3.10^-7 rad






AB = 100 µm
AB = 5,0 µm
AB = 6,9 µm
AB = 0,10 µm






la focale de l'objectif
la distance objet-objectif
l'intervalle optique
jml





