La lumière visible n'occupe qu'une petite partie du
spectre des ondes électromagnétiques.

Dans le vide, les longueurs d'onde des radiations
visibles sont comprises entre environ :





La lumière jaune d'une lampe à vapeur de sodium a
une longueur d'onde dans le vide lambda = 589 nm.

Donnée : c = 3,00.10^8 m/s.

Quelle est la fréquence de cette radiation ?




Un laser (lambda = 633 nm) éclaire une fente fine
de largeur a = 0,10 mm. Sur un écran placé à
D = 2,00 m, on observe la figure de diffraction
ci-contre. Le demi-écart angulaire de la tache
centrale est thêta = lambda / a (petits angles).

Quelle est la largeur L de la tache centrale ?



On reprend l'expérience de diffraction par une
fente, en la remplaçant par une fente deux fois
moins large, sans changer le laser ni la distance
entre la fente et l'écran.

La tache centrale de diffraction :




Dans l'expérience des fentes d'Young ci-contre, deux
fentes distantes de a = 0,50 mm sont éclairées par une
lumière monochromatique. L'écran est à D = 1,50 m des
fentes. On mesure 9,0 mm entre les milieux de la 1re
et de la 6e frange brillante.

L'interfrange vaut i = lambda D / a. Quelle est la
longueur d'onde lambda de la lumière ?


Un pinceau de lumière blanche traverse un prisme de
verre ; sur un écran, on observe un spectre coloré
du rouge au violet (figure ci-contre).

Ce phénomène s'appelle :





Une radiation de longueur d'onde lambda0 = 600 nm
dans le vide pénètre dans un verre d'indice
n = 1,50. Sa fréquence ne change pas, mais sa
vitesse devient v = c / n.

Quelle est sa longueur d'onde dans le verre ?




Une radiation lumineuse a une longueur d'onde dans
le vide lambda = 500 nm.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est l'énergie d'un photon de cette radiation ?



Pour extraire un électron d'une plaque de zinc, il
faut lui fournir au moins l'énergie W0 = 4,30 eV
(travail d'extraction). Un photon n'extrait un
électron que si son énergie est au moins égale à W0.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la longueur d'onde seuil du zinc ?

La lumière présente à la fois un aspect ondulatoire
et un aspect corpusculaire.

Parmi ces phénomènes, lequel ne peut s'expliquer
qu'en considérant la lumière comme formée de
photons ?





400 µm et 800 µm
40 nm et 80 nm
4 mm et 8 mm
400 nm et 800 nm






5,09.10^5 Hz
5,09.10^14 Hz
1,96.10^-15 Hz
1,77.10^2 Hz






1,3 cm
2,5 mm
2,5 cm
25 cm






est deux fois plus large
est deux fois moins large
ne change pas
jml






3,0 µm
750 nm
6,0 µm
600 nm






la diffraction
la dispersion
les interférences
la réflexion






900 nm
600 nm
400 nm
267 nm






2,49 eV
3,98 eV
3,98.10^-19 eV
0,40 eV






2,89 µm
463 nm
29 nm
289 nm






les interférences d'Young
la dispersion par un prisme
l'effet photoélectrique
la diffraction





