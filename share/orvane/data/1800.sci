Le diagramme ci-contre donne quelques niveaux
d'énergie de l'atome d'hydrogène. Le niveau n = 1
est l'état fondamental ; le niveau 0 eV correspond
à l'atome ionisé (électron séparé du noyau, sans
vitesse).

Quelle énergie faut-il fournir à l'atome pris dans
son état fondamental pour l'ioniser ?


L'atome d'hydrogène passe du niveau n = 3 au niveau
n = 2 (flèche de la figure) en émettant un photon.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la longueur d'onde de la radiation émise ?



Les niveaux d'énergie de l'atome d'hydrogène sont
donnés par En = -13,6 / n² (en eV), où n est un
entier positif.

Quelle est l'énergie du niveau n = 5 ?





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



Les raies de la série de Balmer de l'hydrogène
correspondent aux transitions qui aboutissent au
niveau n = 2 (E2 = -3,40 eV).

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la plus petite longueur d'onde de cette
série (l'atome part du niveau E = 0 eV) ?

La série de Lyman de l'hydrogène regroupe les
transitions qui aboutissent au niveau fondamental.
La moins énergétique (de n = 2 à n = 1) libère
10,2 eV ; les photons visibles ont des énergies
comprises entre 1,6 eV et 3,1 eV environ.

À quel domaine appartiennent les raies de Lyman ?



Le diagramme ci-contre donne des niveaux d'énergie
de l'atome de mercure. L'atome passe du niveau
d'énergie -5,55 eV à l'état fondamental
(-10,44 eV) en émettant un photon.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la longueur d'onde de la radiation émise ?


-13,6 eV
13,6 eV
3,40 eV
10,2 eV






823 nm
1,05 µm
658 nm
6,58 µm






-0,544 eV
-2,72 eV
+0,544 eV
-68,0 eV






est absorbé (niveau 2 atteint)
n'est pas absorbé
ionise l'atome
jml






11,0 eV
10,2 eV
7,6 eV
0,8 eV






A émission, B absorption
A absorption, B émission
A et B sont continus
jml






peut prendre toute valeur
se conserve
est quantifiée
jml






658 nm
91,4 nm
3,66 µm
366 nm






visible
infrarouge
ultraviolet
rayons X






119 nm
224 nm
254 nm
25,4 nm





