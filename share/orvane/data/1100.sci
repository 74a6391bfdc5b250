Un solénoïde de longueur L = 40 cm comporte N = 500
spires (figure ci-contre). Il est branché sur un
générateur de tension U = 12,0 V ; la résistance totale
du circuit est R = 6,0 ohms. Il est assez long pour
que le champ soit uniforme à l'intérieur.
Perméabilité du vide : µ0 = 4.pi.10^-7 SI.

Quelle est la valeur du champ magnétique en son centre ?


Un aimant droit est posé sur une table (figure
ci-contre). Le point M est situé sur l'axe de l'aimant,
du côté de son pôle nord N.

Le vecteur champ magnétique B au point M est :





Un solénoïde comporte n = 1 000 spires par mètre ;
son axe est horizontal et perpendiculaire au méridien
magnétique. En son centre, une petite aiguille aimantée
est mobile autour d'un axe vertical (figure ci-contre).
Composante horizontale du champ terrestre :
BH = 2,0.10^-5 T ; µ0 = 4.pi.10^-7 SI.

De quel angle alpha l'aiguille tourne-t-elle quand on
fait passer dans le solénoïde le courant I = 28 mA ?

Une tige de cuivre de masse m = 20 g peut glisser sans
frottement sur deux rails horizontaux (figure ci-contre).
Sa longueur entre les rails est L = 4,0 cm ; elle est
parcourue par un courant I = 5,0 A et plongée dans un
champ magnétique uniforme vertical, de valeur B = 0,10 T.

Quelle est la valeur de l'accélération de la tige
au départ ?


Un conducteur rectiligne horizontal, parcouru par un
courant I de gauche à droite, est placé dans un champ
magnétique uniforme B perpendiculaire au plan de la
figure et dirigé vers l'arrière (symboles ×).

La force de Laplace qui s'exerce sur lui est dirigée :




Un long solénoïde de longueur L = 50 cm crée en son
centre un champ B0 = 2,5 mT. On double l'intensité du
courant et, sans changer le nombre de spires, on étire
le solénoïde jusqu'à la longueur L' = 80 cm (il reste
long devant son diamètre).

Quelle est alors la valeur du champ en son centre ?



Une tige de cuivre horizontale, de masse m = 5,0 g, est
suspendue par deux fils conducteurs souples. Une longueur
L = 10 cm de la tige est plongée dans un champ magnétique
uniforme horizontal, perpendiculaire à la tige, de valeur
B = 0,10 T. On y fait passer un courant I ; g = 9,81 m/s².

Pour quelle intensité I la force de Laplace, verticale
vers le haut, compense-t-elle exactement le poids ?


On regarde une face d'une bobine parcourue par un
courant continu. Pour l'observateur, le courant circule
dans le sens inverse des aiguilles d'une montre.

La face que l'observateur regarde est :





La bobine mobile d'un haut-parleur comporte N = 50
spires circulaires de rayon r = 1,0 cm. Dans l'entrefer
de l'aimant, le champ magnétique est radial, de valeur
B = 0,50 T, perpendiculaire au fil en chaque point.
La bobine est parcourue par un courant I = 0,20 A.

Quelle est la valeur de la force de Laplace qui
s'exerce sur l'ensemble de la bobine ?


Un long fil rectiligne vertical est parcouru par un
courant continu intense. On saupoudre de limaille de fer
une plaque horizontale que le fil traverse.

Les lignes de champ magnétique que dessine la limaille
sont :





3,1.10^-5 T
3,1.10^-3 T
1,3.10^-3 T
7,9.10^-4 T






dirigé vers l'aimant
perpendiculaire à l'axe
dirigé de N vers M
nul hors de l'aimant






30°
60°
55°
35°






1,0 m/s²
2,0.10^-2 m/s²
1,0.10^2 m/s²
0 m/s²






vers le haut
vers le bas
vers la droite
vers la gauche






5,0 mT
3,1 mT
1,6 mT
8,0 mT






4,9 A
0,20 A
0,50 A
49 A






une face sud
une face nord
ni nord ni sud
jml






6,3.10^-3 N
5,0.10^-2 N
0,31 N
0,16 N






des droites verticales
des cercles d'axe le fil
des droites radiales
jml





