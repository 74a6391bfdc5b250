Dans le montage ci-contre, le condensateur de
capacité C = 10 µF est d'abord chargé (K en
position 1). À t = 0, on bascule K en position 2 :
le condensateur se décharge dans une bobine
d'inductance L = 0,10 H, de résistance négligeable.

Quelle est la période propre T0 des oscillations ?



Un condensateur de capacité C = 2,2 µF est chargé
sous une tension U = 12 V, puis isolé.

Quelle énergie électrique a-t-il emmagasinée ?






Dans un circuit LC idéal (résistance nulle), l'énergie
totale reste constante ; elle se partage entre le
condensateur, ½.C.uC², et la bobine, ½.L.i².

À un instant où la tension uC vaut la moitié de sa
valeur maximale, quelle part de l'énergie totale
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

Quelle est alors l'intensité efficace I ?




Une bobine d'inductance L = 0,20 H, de résistance
négligeable, est parcourue par un courant dont
l'intensité croît régulièrement de 0 à 0,50 A en
10 ms (convention récepteur).

Quelle est la tension u = L di/dt à ses bornes
pendant cette croissance ?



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





1,0 ms
6,3 µs
6,3 ms
0,16 ms






0,16 mJ
13 µJ
0,16 J
0,32 mJ






la moitié
les trois quarts
le quart
jml






0,41 H
1,6 H
2,5 H
1,0.10^2 H






impose sa fréquence
compense l'effet Joule
annule l'effet Joule
jml






40 µF
6,4 µF
5,1.10^2 µF
1,0 µF






0,21 A
0,11 A
0,15 A
6,7 A






10 V
0,10 V
50 V
10 mV






15 mA
11 mA
47 µA
1,6.10^3 A






la raideur k
l'abscisse x
la masse m
la vitesse v





