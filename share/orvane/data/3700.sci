En France (standard 625 lignes), on transmet
25 images complètes par seconde ; chaque image est
analysée en 625 lignes.

Quelle est la durée consacrée à une ligne
(aller et retour du spot compris) ?




Dans le canon d'un tube de télévision, les électrons
quittent la cathode avec une vitesse négligeable,
puis sont accélérés par une tension U = 18 kV.

Données : e = 1,60.10^-19 C ; m = 9,11.10^-31 kg.

Quelle est leur vitesse à la sortie du canon ?



Sur l'écran d'un téléviseur, le spot n'éclaire qu'un
seul point à la fois. Pourtant le téléspectateur voit
une image complète et stable.

Quel phénomène l'explique, avec la rémanence des
luminophores de l'écran ?




Dans un tube de télévision, le faisceau d'électrons
transporte un courant d'intensité moyenne
I = 0,80 mA. On transmet 25 images par seconde.

Donnée : e = 1,6.10^-19 C.

Combien d'électrons frappent l'écran pendant la
durée d'une image ?


La figure ci-contre schématise le tube cathodique
d'un téléviseur : les éléments 1, 2 et 3 se suivent
le long du trajet des électrons.

Quel est le rôle de l'élément 2 ?





Le courant dans les bobines de déviation
horizontale (figure) a une période de 64 µs.
Pendant l'aller, il croît linéairement et le spot
traverse l'écran, large de 52 cm, à vitesse
constante ; le retour dure 12 µs.

Quelle est la vitesse du spot pendant l'aller ?



Dans un tube couleur (figure), trois faisceaux
passent par un même trou du masque et frappent
chacun un luminophore d'une couleur : rouge, vert
ou bleu (synthèse additive).

Si seuls les luminophores rouge et vert d'un point
sont excités, ce point paraît :



Une image de télévision, au format 4/3 (largeur sur
hauteur), comporte 625 lignes.

On la découpe en points carrés, dont la hauteur est
l'écart entre deux lignes.

Combien de points l'image compte-t-elle environ ?



Un électron (m = 9,11.10^-31 kg ; q = -1,60.10^-19 C)
entre à la vitesse v = 8,00.10^7 m/s dans le champ
magnétique uniforme des bobines de déviation,
B = 2,00 mT, perpendiculaire à sa vitesse. Il y
décrit un arc de cercle, à vitesse constante.

Quel est le rayon de cet arc ?



Chaque image est analysée en deux trames
entrelacées (figure) : le spot balaie d'abord les
lignes impaires, puis les lignes paires. L'écran
est ainsi balayé deux fois par image.

Quel est l'intérêt de cet entrelacement ?





40 ms
32 µs
64 µs
1,6 ms






7,95.10^7 m/s
5,62.10^7 m/s
2,51.10^6 m/s
1,86.10^6 m/s






la persistance rétinienne
l'adaptation de la pupille
la diffraction
l'accommodation






1,0.10^14
3,2.10^-5
5,1.10^-24
2,0.10^14






accélérer le faisceau
dévier le faisceau d'électrons
émettre la lumière
chauffer la cathode






1,0.10^4 m/s
8,1.10^3 m/s
4,3.10^4 m/s
6,8.10^3 m/s






cyan
magenta
blanc
jaune






833
5,2.10^5
2,9.10^5
1,3.10^7






228 µm
4,39 m
22,8 cm
45,6 cm






séparer le son de l'image
plus de lignes par image
coder la couleur à part
moins de scintillement





