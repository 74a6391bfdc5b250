Le diagramme ci-contre donne quelques niveaux
d'énergie de l'atome d'hydrogène ; le niveau 0 eV
correspond à l'atome ionisé (électron séparé du
noyau, sans vitesse).

Données : h = 6,63.10^-34 J.s ;
1 eV = 1,60.10^-19 J.

Quelle fréquence minimale doit avoir un photon
pour ioniser un atome pris dans l'état n = 2 ?
L'atome d'hydrogène passe du niveau n = 3 au niveau
n = 2 (flèche de la figure) en émettant un photon.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la longueur d'onde de la radiation émise ?



Les niveaux d'énergie de l'atome d'hydrogène sont
donnés par En = -13,6 / n² (en eV), où n est un
entier positif.

Un atome dans l'état fondamental absorbe un photon
d'énergie 13,06 eV. Sur quel niveau se trouve-t-il
ensuite ?



Un atome d'hydrogène est dans son état fondamental
(E1 = -13,6 eV). Ses premiers niveaux excités sont
E2 = -3,40 eV et E3 = -1,51 eV.

Il reçoit un photon d'énergie 11,0 eV. Ce photon :





Un électron d'énergie cinétique 11,0 eV heurte un
atome d'hydrogène dans son état fondamental
(E1 = -13,6 eV ; E2 = -3,40 eV). Contrairement au
photon, l'électron peut ne céder qu'une partie de
son énergie. Après le choc, l'atome est dans l'état
n = 2.

Quelle est alors l'énergie cinétique de l'électron ?


Les spectres A et B de la figure ont été obtenus
avec de l'hydrogène : l'un avec le gaz chauffé ou
traversé par des décharges électriques, l'autre
avec de la lumière blanche traversant le gaz froid.

Quelle est la bonne affirmation ?




Le spectre de la lumière émise par une lampe à
vapeur (hydrogène, sodium, mercure...) est un
spectre de raies : seules certaines longueurs
d'onde, caractéristiques de l'élément, sont
présentes.

Cela s'explique par le fait que l'énergie d'un atome :



Dans une lampe, des atomes d'hydrogène ont été
portés au niveau n = 4. En revenant à l'état
fondamental, directement ou en passant par des
niveaux intermédiaires, ils émettent des photons.

Combien de raies différentes le spectre
d'émission de ce gaz peut-il compter ?



La série de Lyman de l'hydrogène regroupe les
transitions qui aboutissent au niveau fondamental.
La moins énergétique (de n = 2 à n = 1) libère
10,2 eV ; les photons visibles ont des énergies
comprises entre 1,6 eV et 3,1 eV environ.

À quel domaine appartiennent les raies de Lyman ?



Le diagramme ci-contre donne des niveaux d'énergie
de l'atome de mercure. Une lampe à vapeur de
mercure émet une radiation ultraviolette de
longueur d'onde lambda = 254 nm, due à une
transition qui aboutit à l'état fondamental.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

De quel niveau l'atome est-il parti ?

3,28.10^15 Hz
8,21.10^14 Hz
2,46.10^15 Hz
5,13.10^33 Hz






823 nm
366 nm
253 nm
658 nm






n = 4
n = 6
n = 5
n = 25






n'est pas absorbé
est absorbé : niveau 2
est absorbé : niveau 3
l'ionise






11,0 eV
10,2 eV
7,6 eV
0,8 eV






A absorption, B émission
A émission, B absorption
A et B d'émission
jml






est quantifiée
peut prendre toute valeur
se conserve
jml






3
4
6
12






l'ultraviolet
le visible
l'infrarouge
les rayons X






-5,55 eV
-4,99 eV
-2,72 eV
-10,44 eV





