La lumière visible n'occupe qu'une petite partie du
spectre des ondes électromagnétiques.

Dans le vide, les longueurs d'onde des radiations
visibles sont comprises entre environ :





Une radiation monochromatique a une fréquence
f = 4,74.10^14 Hz.

Donnée : c = 3,00.10^8 m/s.

Calculer sa longueur d'onde dans le vide, puis
dire dans quel domaine elle se situe.



Un laser (lambda = 633 nm) éclaire une fente fine
de largeur a = 0,10 mm. Sur un écran placé à
D = 2,00 m, on observe la figure de diffraction
ci-contre. Le demi-écart angulaire de la tache
centrale est thêta = lambda / a (petits angles).

Quelle est la largeur L de la tache centrale ?



On éclaire avec un laser des fentes de largeurs a
différentes. Sur un écran placé à D = 1,60 m, on
mesure la largeur L de la tache centrale. La
courbe ci-contre donne L en fonction de 1/a.

La théorie donne L = 2.lambda.D / a (petits
angles). Quelle est la longueur d'onde du laser ?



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





Une radiation de fréquence f = 5,00.10^14 Hz
pénètre dans un verre d'indice n = 1,50. Sa
fréquence ne change pas.

Donnée : c = 3,00.10^8 m/s.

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
400 nm et 800 nm
4 mm et 8 mm






visible, violet
visible, rouge
infrarouge
ultraviolet






1,3 cm
6,3 mm
2,5 mm
2,5 cm






0,625 µm
1,25 µm
2,5 µm
625 µm






500 nm
3,0 µm
600 nm
750 nm






la dispersion
la diffraction
les interférences
la réflexion totale






600 nm
900 nm
267 nm
400 nm






3,98 eV
6,37 eV
2,49 eV
jml






578 nm
289 nm
28,9 nm
145 nm






les interférences d'Young
la dispersion par un prisme
l'effet photoélectrique
la diffraction





