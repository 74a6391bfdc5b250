Le pendule simple ci-contre est formé d'une petite
bille de masse m = 50 g suspendue à un fil
inextensible, de masse négligeable, de longueur
l = 1,00 m. On l'écarte d'un petit angle de sa
position d'équilibre, puis on le lâche sans vitesse.

Donnée : g = 9,81 m/s².

Quelle durée faut-il pour 10 oscillations complètes ?

Sur la figure, un solide de masse m = 200 g glisse
sans frottement sur un banc horizontal. Il est
accroché à un ressort de raideur k = 20 N/m dont
l'autre extrémité est fixe.

On l'écarte de 3,0 cm de sa position d'équilibre O,
puis on le lâche sans vitesse.

Quelle est la valeur maximale de son accélération ?

Un solide de masse m, accroché à un ressort de
raideur k, oscille sans frottement sur un axe
horizontal. Son abscisse x est repérée à partir de
la position d'équilibre ; x'' désigne l'accélération.

La deuxième loi de Newton conduit à l'équation
différentielle :



Un ressort vertical, de masse négligeable, est fixé
par le haut. On accroche à son extrémité inférieure
un solide de masse m = 100 g : à l'équilibre, le
ressort s'est allongé de delta l = 4,0 cm (figure).
On tire un peu le solide vers le bas, puis on le
lâche : il oscille verticalement.

Donnée : g = 9,81 m/s².

Quelle est la période propre T0 des oscillations ?
Un pendule élastique horizontal, sans frottement, est
constitué d'un ressort de raideur k = 50 N/m et d'un
solide de masse m = 0,50 kg. Il oscille avec une
amplitude Xm = 4,0 cm.

Son énergie mécanique se conserve. Quelle est la vitesse
maximale du solide ?



La courbe ci-contre donne l'abscisse x(t) du solide
d'un pendule élastique horizontal de masse
m = 0,50 kg, qui oscille sans frottement.

Lire la période des oscillations, puis en déduire
la raideur k du ressort.




Un pendule élastique plonge dans une huile très
visqueuse. On écarte le solide de sa position
d'équilibre, puis on le lâche : il y revient lentement,
sans jamais la dépasser.

Ce régime est dit :




Un solide de masse m = 200 g, accroché à un ressort
horizontal, oscille sans frottement avec la période
T1 = 0,50 s. On fixe sur le solide une surcharge de
masse m' : la période devient T2 = 0,60 s.

Quelle est la masse m' de la surcharge ?




Un excitateur impose des oscillations forcées à un
pendule élastique faiblement amorti, de masse
m = 0,20 kg. La courbe ci-contre donne l'amplitude
Xm des oscillations en fonction de la fréquence f
de l'excitateur.

La résonance a lieu quand f est voisine de la
fréquence propre. Quelle est la raideur k du ressort ?


Une machine à laver de masse m = 60 kg repose sur des
pieds élastiques : l'ensemble se comporte comme un
pendule élastique vertical de raideur k = 1,5.10^5 N/m.
Le tambour, un peu déséquilibré, joue le rôle
d'excitateur ; sa fréquence de rotation augmente
lentement pendant l'essorage.

Vers quelle fréquence de rotation du tambour la machine
vibre-t-elle le plus fort ?


10,0 s
3,19 s
6,40 s
20,1 s






0,60 m/s²
3,0 m/s²
0,30 m/s²
9,8 m/s²






x'' + (k/m) x = 0
x'' - (k/m) x = 0
x'' + (m/k) x = 0
x' + (k/m) x = 0






4,0 s
13 s
0,40 s
2,5 s






0,40 m/s
0,16 m/s
0,28 m/s
0,57 m/s






25 N/m
31 N/m
4,9 N/m
3,1 N/m






pseudo-périodique
périodique
forcé
apériodique






288 g
40 g
88 g
240 g






7,9 N/m
0,45 N/m
1,9 N/m
18 N/m






4,8.10^2 tr/min
3,0.10^3 tr/min
8,0 tr/min
50 tr/min





