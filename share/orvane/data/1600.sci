Dans le montage ci-contre, le condensateur de
capacité C = 10 µF est d'abord chargé (K en
position 1). À t = 0, on bascule K en position 2 :
le condensateur se décharge dans une bobine
d'inductance L = 0,10 H, de résistance négligeable.

À quel instant, pour la première fois, toute
l'énergie se trouve-t-elle dans la bobine ?


Le flash d'un appareil photo contient un
condensateur de capacité C = 150 µF, chargé sous
la tension U = 300 V. Il se décharge entièrement
dans la lampe en une durée de 1,0 ms.

Quelle est la puissance moyenne reçue par la lampe
pendant l'éclair ?



Dans un circuit LC idéal (résistance nulle), l'énergie
totale reste constante ; elle se partage entre le
condensateur, ½.C.uC², et la bobine, ½.L.i².

À un instant où la tension uC vaut Um/2 (Um : sa
valeur maximale), quelle part de l'énergie totale
se trouve dans la bobine ?



L'oscillogramme ci-contre montre la tension uC(t)
aux bornes du condensateur d'un circuit RLC série,
avec C = 1,0 µF.

En assimilant la pseudo-période à la période propre
T0 = 2 pi racine(LC), que vaut l'inductance L ?




Un circuit RLC série produit des oscillations
amorties. On lui associe un montage à amplificateur
opérationnel qui se comporte comme une « résistance
négative ». Les oscillations deviennent alors
sinusoïdales, d'amplitude constante.

Ce montage d'entretien :



Un générateur basse fréquence alimente un circuit
RLC série d'inductance L = 0,10 H. La courbe
ci-contre donne l'intensité efficace I en fonction
de la fréquence f du générateur.

Quelle est la capacité C du condensateur ?




Un circuit RLC série (R = 40 ohms, L = 0,25 H,
C = 0,47 µF) est alimenté par une tension
sinusoïdale de valeur efficace U = 6,0 V dont on
règle la fréquence à la résonance d'intensité.

Quelle est alors la tension efficace UC aux
bornes du condensateur ?



Une bobine d'inductance L = 0,20 H et de
résistance r = 8,0 ohms est parcourue par un
courant dont l'intensité croît régulièrement de
0 à 0,50 A en 10 ms (convention récepteur).

Que vaut la tension u = r.i + L.di/dt à ses
bornes juste avant la fin de cette croissance,
quand i = 0,50 A ?


Un condensateur de capacité C = 4,7 µF est chargé sous
la tension E = 5,0 V, puis relié à t = 0 à une bobine
d'inductance L = 0,50 H et de résistance négligeable.

Quelle est l'intensité maximale Im du courant qui
parcourt ensuite le circuit ?




On compare un circuit LC (charge q, intensité i) à
un pendule élastique (abscisse x, vitesse v, masse
m, raideur k) : les deux sont décrits par des
équations différentielles de même forme.

Dans cette analogie, l'inductance L correspond à :





3,1 ms
6,3 ms
1,6 ms
0,25 ms






14 kW
23 W
6,8 W
6,8 kW






les trois quarts
la moitié
le quart
jml






0,10 H
0,41 H
2,5 H
1,6 H






impose sa propre fréquence
supprime l'effet Joule
compense les pertes
jml






1,0 µF
4,1 µF
40 µF
3,2.10^3 µF






6,0 V
690 V
17 V
1,1.10^2 V






10 V
14 V
4,0 V
6,0 V






11 mA
47 µA
15 mA
0,24 mA






la raideur k du ressort
la masse m du solide
l'abscisse x
la vitesse v





