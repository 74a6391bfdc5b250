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


Même microscope : l'objet est en A avec
O1A = -5,16 mm et l'image intermédiaire en A1
avec O1A1 = +165 mm (valeurs algébriques).

Que vaut le grandissement gamma1 = O1A1/O1A
de l'objectif ?




L'objectif d'un microscope a un grandissement
de valeur absolue |gamma1| = 32. L'oculaire, de
distance focale f'2 = 2,5 cm, a un grossissement
commercial G2 = 0,25/f'2 (f'2 en mètres).

Quel est le grossissement commercial
G = |gamma1| × G2 du microscope ?



La puissance d'un instrument est P = alpha'/AB :
alpha' est le diamètre apparent de l'image (rad)
et AB la taille de l'objet (m). Pour un microscope
donnant une image à l'infini : P = Delta/(f'1.f'2).

Données : Delta = 160 mm ; f'1 = 5,0 mm ;
f'2 = 25 mm. Que vaut P ?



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
3,0.10^-4 rad. Un microscope a une puissance
P = alpha'/AB = 1,3.10^3 dioptries (m^-1).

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
au centre optique O2
au foyer objet F2
au foyer image F'2






O1A = -5,00 mm
O1A = -5,16 mm
O1A = +5,16 mm
O1A = -4,85 mm






gamma1 = +32,0
gamma1 = -0,0313
gamma1 = -33,0
gamma1 = -32,0






G = 320
G = 42
G = 3,2
G = 80






7,8.10^-4 dioptrie
6,4 dioptries
1,3.10^3 dioptries
32 dioptries






virtuelle et droite
réelle et droite
réelle et renversée
virtuelle et renversée






4,0.10^-5 rad
1,3.10^-2 rad
3,2.10^-3 rad
1,3.10^-7 rad






0,39 m
2,3.10^-5 m
2,3 nm
0,23 µm






la distance focale de l'objectif
la distance objet-objectif
l'intervalle optique
jml





