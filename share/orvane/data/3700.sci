En France (standard 625 lignes), on transmet
25 images complètes par seconde ; chaque image est
analysée en 625 lignes.

Quelle est la durée consacrée à une ligne
(aller et retour du spot compris) ?




Chaque image est analysée en deux trames
entrelacées (figure) : d'abord les lignes impaires,
puis les lignes paires. On transmet 25 images
complètes par seconde.

Quelle est la fréquence des trames ?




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



Un électron (charge q = -1,6.10^-19 C) de vitesse
v = 8,0.10^7 m/s traverse le champ magnétique des
bobines de déviation, B = 2,0 mT, perpendiculaire
à sa vitesse.

Quelle est la valeur de la force de Lorentz
qui s'exerce sur lui ?



Dans le standard français, les 625 lignes d'une image
sont réparties en deux trames entrelacées comportant
le même nombre de lignes.

Combien de lignes compte chaque trame ?






40 ms
0,64 ms
64 µs
1,6 ms






25 Hz
50 Hz
15 625 Hz
12,5 Hz






la persistance rétinienne
l'adaptation de la pupille
la diffraction
l'accommodation






1,0.10^14
3,2.10^11
5,1.10^-24
2,0.10^14






accélérer les électrons
dévier le faisceau d'électrons
émettre la lumière
chauffer la cathode






1,0.10^4 m/s
8,1.10^3 m/s
1,0.10^-2 m/s
6,8.10^3 m/s






cyan
magenta
blanc
jaune






833
2,9.10^5
5,2.10^5
1,3.10^7






2,6.10^-11 N
2,6.10^-14 N
6,4.10^-9 N
1,3.10^-11 N






312
625
1 250
312,5





