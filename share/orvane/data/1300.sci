Une caisse de masse m = 2,0 kg glisse vers le bas
d'une rampe rectiligne de longueur L = 5,0 m,
inclinée de alpha = 30° sur l'horizontale.
On prend g = 9,8 m/s².

Quel est le travail de son poids au cours de
cette descente ?



Un enfant tire une luge sur un sol horizontal à l'aide
d'une corde qui fait l'angle alpha = 30° avec
l'horizontale (figure ci-contre). La force exercée par
la corde est constante, de valeur F = 50,0 N.

Quel est le travail de cette force pour un déplacement
rectiligne de longueur L = 20,0 m ?



Une voiture de masse m = 1 000 kg roule à la vitesse
v = 72 km/h sur une route horizontale. Le conducteur
freine : la force de freinage, constante et opposée
au déplacement, vaut f = 8,0 kN.

D'après le théorème de l'énergie cinétique, quelle
distance parcourt-elle avant de s'arrêter ?



Une grue soulève à vitesse constante une charge de
masse m = 500 kg d'une hauteur h = 12,0 m, en une
durée t = 20,0 s. On prend g = 9,81 m/s².

Quelle est la puissance moyenne de la force exercée
par la grue sur la charge ?




Un palet de masse m = 0,50 kg glisse sans frottement
sur un plan horizontal, à la vitesse v = 2,0 m/s. Il
heurte l'extrémité libre d'un ressort horizontal de
raideur k = 200 N/m, dont l'autre extrémité est fixe.

De combien le ressort est-il comprimé, au plus ?




Un pendule simple est formé d'une petite bille
suspendue à un fil de longueur L = 1,00 m. On l'écarte
de l'angle thêta = 60° par rapport à la verticale et on
le lâche sans vitesse (figure ci-contre). Les
frottements sont négligeables ; g = 9,81 m/s².

Quelle est la vitesse de la bille quand elle passe par
sa position d'équilibre ?


Un skieur de masse m = 70 kg part sans vitesse et
descend une piste. Il arrive en bas, 20 m plus bas
que son point de départ, à la vitesse v = 15 m/s.
On prend g = 9,81 m/s².

Quelle énergie a été dissipée par les frottements ?




Une bouilloire électrique de puissance P = 2 000 W
fonctionne pendant une durée de 3,0 minutes.
On rappelle que 1 kWh = 3,6.10^6 J.

Quelle énergie électrique a-t-elle reçue ?





Une bille va du point A au point B, soit par le
toboggan rectiligne (chemin 1), soit par le toboggan
courbe (chemin 2), plus long (figure ci-contre).

Le travail du poids de la bille entre A et B :





Sur une route horizontale, une voiture roule à la
vitesse constante v = 90 km/h. La force motrice,
parallèle au déplacement, a pour valeur F = 2,0 kN.

Quelle est la puissance de cette force ?






-49 J
+49 J
+98 J
+85 J






500 J
43,3 J
866 J
-866 J






25 m
324 m
50 m
1,3 m






5,89.10^4 W
245 W
300 W
2,94.10^3 W






14 cm
10 cm
1,0 cm
7,1 cm






4,43 m/s
4,12 m/s
3,13 m/s
9,81 m/s






5,9 kJ
7,9 kJ
14 kJ
22 kJ






6,0 kJ
6,0 kWh
0,060 kWh
0,10 kWh






est le même par 1 et 2
est plus grand par le 2
est plus grand par le 1
est nul






1,8.10^5 W
648 kW
5,0.10^4 W
14 kW





