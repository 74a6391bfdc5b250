La Terre (masse M = 5,98.10^24 kg) et la Lune
(masse m = 7,35.10^22 kg) sont séparées par la distance
d = 3,84.10^8 m entre leurs centres (figure ci-contre).
Constante de gravitation : G = 6,67.10^-11 N.m²/kg².

Quelle est la valeur de la force d'attraction
gravitationnelle exercée par la Terre sur la Lune ?



Au niveau du sol, l'intensité de la pesanteur vaut
g0 = 9,80 m/s². Le rayon de la Terre est R = 6 380 km.
L'intensité du champ de gravitation terrestre varie
comme 1/r², r étant la distance au centre de la Terre.

Que vaut-elle à bord de la Station spatiale
internationale, en orbite à l'altitude h = 400 km ?



Un satellite décrit autour de la Terre une orbite
circulaire à l'altitude h = 800 km (figure ci-contre).
Données : G = 6,67.10^-11 N.m²/kg² ;
masse de la Terre M = 5,98.10^24 kg ; rayon R = 6 380 km.

Dans le référentiel géocentrique son mouvement est
uniforme. Quelle est la valeur de sa vitesse ?



Un satellite géostationnaire paraît immobile à un
observateur terrestre. Dans le référentiel géocentrique,
il tourne dans le même sens que la Terre, et sa période
est égale à celle de la rotation propre de la Terre.

Son orbite est alors nécessairement :




Pour un satellite en orbite circulaire de rayon r autour
de la Terre, la troisième loi de Kepler s'écrit :
T² / r³ = 4.pi² / (G.M).
Données : G.M = 3,99.10^14 m³/s² ; rayon de la Terre
R = 6 380 km ; période d'un satellite géostationnaire
T = 86 164 s.

À quelle altitude au-dessus du sol ce satellite
géostationnaire évolue-t-il ?

Du haut d'un immeuble, à h = 12,0 m au-dessus du sol,
on lance une bille verticalement vers le haut avec la
vitesse v0 = 8,00 m/s. On néglige l'action de l'air ;
g = 9,81 m/s².

Au bout de combien de temps la bille touche-t-elle
le sol ?



Un ballon est lancé depuis le point O avec une vitesse
v0 = 15,0 m/s faisant l'angle alpha = 30° avec
l'horizontale (figure ci-contre). On néglige l'action
de l'air ; g = 9,81 m/s².

De quelle hauteur h le ballon s'élève-t-il au-dessus
de O, au sommet S de sa trajectoire ?



Un projectile est lancé obliquement dans le champ de
pesanteur uniforme ; on néglige les frottements.
Son vecteur accélération est donc constamment égal
au vecteur champ de pesanteur g.

Au cours du mouvement, la composante horizontale de
son vecteur vitesse :



En 1971, sur la Lune, l'astronaute David Scott lâche en
même temps, de la même hauteur et sans vitesse initiale,
un marteau de 1,3 kg et une plume de faucon de 30 g.
La Lune n'a pratiquement pas d'atmosphère.

Que constate-t-il ?




Avant l'ouverture de son parachute, un parachutiste
de masse m = 80,0 kg (équipement compris) tombe
verticalement. L'air exerce sur lui une force de
frottement opposée à la vitesse, de valeur f = k.v²,
avec k = 0,250 kg/m. On néglige la poussée d'Archimède ;
g = 9,81 m/s².

Sa vitesse tend vers une vitesse limite (figure ci-contre).
Quelle est sa valeur ?


1,99.10^20 N
7,63.10^28 N
1,99.10^26 N
2,70.10^-3 N






9,22 m/s²
8,68 m/s²
11,1 m/s²
9,80 m/s²






7,45 km/s
7,91 km/s
10,5 km/s
22,3 km/s






polaire et circulaire
circulaire et équatoriale
elliptique équatoriale
jml






42 200 km
48 600 km
35 800 km
35 900 km






1,56 s
2,58 s
0,815 s
0,948 s






5,73 m
2,87 m
8,60 m
11,5 m






reste constante
diminue jusqu'au sommet
est nulle au sommet
croît à la descente






le marteau arrive avant
ils arrivent ensemble
la plume arrive avant
jml






14,0 m/s
6,26 m/s
56,0 m/s
17,9 m/s





