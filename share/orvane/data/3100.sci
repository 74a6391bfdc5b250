La figure ci-contre représente le modèle de
l'œil réduit : un diaphragme (1), une lentille
convergente (2) et un écran (3), placés sur un
même axe.

Quel élément de l'œil réel l'écran (3)
représente-t-il ?



Dans le modèle de l'œil réduit, la distance entre
le cristallin et la rétine vaut d = 17,0 mm.
Un œil normal (emmétrope) regarde un objet très
éloigné sans accommoder : l'image se forme sur
la rétine, au foyer image du cristallin.

Quelle est alors la vergence du cristallin ?



Le même œil (d = 17,0 mm) accommode au maximum :
la vergence de son cristallin atteint 68,8 dioptries.
Il voit alors net un objet placé à son punctum
proximum.

Relation de conjugaison : C = 1/OA' - 1/OA
avec OA' = +17,0 mm.

À quelle distance de l'œil est son punctum proximum ?

La figure ci-contre montre des rayons venant
d'un objet situé à l'infini, qui traversent un
œil au repos (il n'accommode pas) : ils
convergent en un point situé avant la rétine.

Cet œil est :




Un œil myope a son punctum remotum à 50 cm.
On le corrige avec une lentille de contact,
collée à l'œil : l'image d'un objet à l'infini
donnée par cette lentille doit se former au
punctum remotum de l'œil.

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
objet de la loupe, de distance focale f' = 5,0 cm.

Le grossissement commercial est G = alpha'/alpha,
avec alpha = AB/d (timbre vu à l'œil nu à
d = 25 cm) et alpha' = AB/f' (vu dans la loupe).

Que vaut G ?

Une loupe de distance focale f' = 4,0 cm sert à
observer un détail AB = 1,0 mm placé dans son
plan focal objet : l'image est rejetée à l'infini.

Quel est le diamètre apparent alpha' de l'image,
c'est-à-dire l'angle sous lequel l'œil la voit ?




Un œil normal regarde un timbre AB à travers une
loupe de centre O et de distance focale
f' = 5,0 cm, placée contre l'œil. Il accommode
au maximum : l'image virtuelle A'B' se forme à
son punctum proximum, à 25 cm devant la loupe.

Où faut-il placer le timbre (valeurs algébriques,
sens de la lumière positif) ?


Avec l'âge, le punctum proximum s'éloigne de
l'œil (presbytie). Pour une personne, il est à
1,0 m. Elle veut lire un livre placé à 25 cm.
La lentille correctrice, collée à l'œil, doit
donner du livre une image virtuelle à 1,0 m.

Relation : C = 1/OA' - 1/OA, avec OA = -0,25 m.
Quelle vergence C faut-il ?



l'iris
le cristallin
la rétine
la pupille






17,0 dioptries
58,8 dioptries
0,0588 dioptrie
5,88 dioptries






0,784 cm
1,45 cm
25,0 cm
10,0 cm






hypermétrope
myope
emmétrope (normal)
presbyte






-2,0 dioptries
+2,0 dioptries
-0,50 dioptrie
+0,50 dioptrie






33 cm
3,0.10^-7 m
0,30 m
3,3 m






G = 0,20
G = 6,0
G = 5,0
G = 20






0,25 rad
4,0.10^-3 rad
2,5.10^-4 rad
2,5.10^-2 rad






OA = -4,2 cm
OA = -5,0 cm
OA = +6,3 cm
OA = +4,2 cm






+5,0 dioptries
-3,0 dioptries
+4,0 dioptries
+3,0 dioptries





