La figure ci-contre représente le modèle de
l'œil réduit : un diaphragme (1), une lentille
convergente (2) et un écran (3), placés sur un
même axe.

Quel élément de l'œil réel l'écran (3)
représente-t-il ?



Dans le modèle de l'œil réduit, la distance
cristallin-rétine vaut d = 17,0 mm. En accommodant
au maximum, un œil porte la vergence de son
cristallin à 68,8 dioptries ; il voit alors net
un objet placé à son punctum proximum.

Relation de conjugaison : C = 1/OA' - 1/OA

À quelle distance de l'œil est son punctum
proximum ?
Un œil normal (emmétrope), modélisé par l'œil
réduit (d = 17,0 mm entre cristallin et rétine),
voit net de l'infini (punctum remotum) jusqu'à
25 cm (punctum proximum).

Quelle est l'amplitude d'accommodation
A = Cmax - Cmin de son cristallin ?



La figure ci-contre montre des rayons venant
d'un objet situé à l'infini, qui traversent un
œil au repos (il n'accommode pas) : ils
convergent en un point situé avant la rétine.

Cet œil est :




Un œil myope (œil réduit, d = 17,0 mm) a, au
repos, un cristallin de vergence 60,8 dioptries.
On le corrige avec une lentille de contact, collée
à l'œil : l'image d'un objet à l'infini donnée par
cette lentille doit être au punctum remotum.

Relation de conjugaison : C = 1/OA' - 1/OA
Quelle est la vergence de la lentille ?


Le pouvoir séparateur de l'œil est d'environ
3,0.10^-4 rad : deux points ne sont vus distincts
que si l'angle sous lequel on les voit (diamètre
apparent) dépasse cette valeur.
Pour un petit angle : diamètre apparent = AB/d.

Jusqu'à quelle distance d peut-on distinguer
deux points A et B distants de 1,0 mm ?


Un timbre AB est observé à la loupe comme sur
la figure ci-contre : AB est dans le plan focal
objet d'une loupe de vergence C = 8,0 dioptries.

Le grossissement commercial est G = alpha'/alpha,
avec alpha = AB/d (timbre vu à l'œil nu à
d = 25 cm) et alpha' = AB/f' (vu dans la loupe).

Que vaut G ?

Une loupe porte l'indication « ×8 » : son
grossissement commercial vaut G = 8,0 (G = d/f',
avec d = 25 cm). Un détail AB = 0,50 mm est placé
dans son plan focal objet : l'image est rejetée
à l'infini.

Sous quel angle alpha' l'œil voit-il l'image ?



Un œil normal regarde un détail AB = 1,0 mm à
travers une loupe de distance focale f' = 5,0 cm
placée contre l'œil. Il accommode au maximum :
l'image A'B' se forme à son punctum proximum,
25 cm devant la loupe (OA' = -25 cm).

Conjugaison : 1/OA' - 1/OA = 1/f'
Que vaut la taille algébrique A'B' de l'image ?


Une personne presbyte voit net de 1,0 m à
l'infini. Elle porte des lentilles de contact
(collées à l'œil) de vergence C = +3,0 dioptries.
Avec elles, un objet est vu net si son image par
la lentille est entre 1,0 m et l'infini.

Relation : C = 1/OA' - 1/OA (valeurs en m)
Entre quelles distances voit-elle net ?



l'iris
le cristallin
la rétine
la pupille






10,0 cm
1,45 cm
0,784 cm
25,0 cm






62,8 dioptries
0,25 dioptrie
58,8 dioptries
4,0 dioptries






hypermétrope
myope
emmétrope (normal)
presbyte






C = +1,98 dioptrie
C = -0,506 dioptrie
C = -1,98 dioptrie
C = +0,506 dioptrie






33 cm
6,7 m
3,3 m
0,30 m






G = 0,50
G = 2,0
G = 0,32
G = 12,5






2,0.10^-3 rad
4,0.10^-3 rad
2,5.10^-4 rad
1,6.10^-2 rad






A'B' = 6,0 mm
A'B' = 5,0 mm
A'B' = 0,17 mm
A'B' = -4,0 mm






de 25 cm à l'infini
de 33 cm à 1,0 m
de 25 cm à 33 cm
de 25 cm à 1,0 m





