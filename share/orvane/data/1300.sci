Un pot de fleurs de masse m = 2,0 kg tombe d'un balcon.
Il descend d'une hauteur h = 5,0 m.
On prend g = 9,8 m/s².

Quel est le travail de son poids au cours de cette chute ?





Un enfant tire une luge sur un sol horizontal à l'aide
d'une corde qui fait l'angle alpha = 30° avec
l'horizontale (figure ci-contre). La force exercée par
la corde est constante, de valeur F = 50,0 N.

Quel est le travail de cette force pour un déplacement
rectiligne de longueur L = 20,0 m ?



Une voiture de masse m = 1 000 kg, initialement à
l'arrêt, atteint la vitesse v = 72 km/h.

D'après le théorème de l'énergie cinétique, la somme des
travaux des forces qu'elle subit est égale à la variation
de son énergie cinétique. Que vaut cette variation ?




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






-98 J
+98 J
+10 J
+49 J






500 J
1 000 J
866 J
-866 J






3,4.10^7 J
2,6.10^6 J
4,0.10^5 J
2,0.10^5 J






2,94 kW
58,9 kW
245 W
300 W






7,1 cm
10 cm
1,0 cm
14 cm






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






ne dépend pas du chemin
est plus grand par le 2
est plus grand par le 1
est nul






180 kW
50 kW
80 W
22 W





