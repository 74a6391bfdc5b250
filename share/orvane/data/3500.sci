Un condensateur de capacité C = 2,0 µF, préalablement
chargé, est relié à l'instant t = 0 à une bobine
d'inductance L = 50 mH et de résistance négligeable,
en fermant l'interrupteur K (figure ci-contre).

Le circuit est le siège d'oscillations libres non
amorties. Quelle est leur période propre T0 ?



Un condensateur de capacité C = 10 µF, chargé,
est relié à t = 0 à une bobine d'inductance
L = 0,40 H, de résistance négligeable. Le courant,
nul à t = 0, se met à osciller.

À quelle date l'intensité du courant atteint-elle
pour la première fois sa valeur maximale ?



Un circuit RLC série comporte une bobine L = 50 mH et
un condensateur C = 2,0 µF initialement chargé.
On règle la résistance totale à R = 400 ohms.
La résistance critique du circuit est Rc = 2.racine(L/C).

La tension uC aux bornes du condensateur décroît alors
vers zéro sans jamais changer de signe (figure).

Comment nomme-t-on ce régime ?

Un circuit RLC série peu amorti, de capacité
C = 0,50 µF, donne l'oscillogramme ci-contre de uC.
Sensibilité horizontale : 0,50 ms par division.

On assimile la pseudo-période à la période propre
T0 du circuit LC.

Quelle est l'inductance L de la bobine ?


Dans un circuit LC idéal, le condensateur de
capacité C = 5,0 µF a d'abord été chargé sous
U0 = 8,0 V. L'énergie totale du circuit,
E = ½.C.uC² + ½.L.i², reste constante.

Quelle énergie la bobine contient-elle à un instant
où la tension uC vaut 4,0 V ?



Dans un circuit LC idéal, la tension uC est
sinusoïdale, de période T0 = 2,0 ms.

L'énergie électrique du condensateur, Ee = ½.C.uC²,
varie elle aussi périodiquement.

Quelle est la période de Ee ?



Pour entretenir les oscillations d'un circuit RLC
série de résistance totale R = 12 ohms, on ajoute
en série un dipôle qui impose u = -R0.i (montage à
amplificateur opérationnel, figure ci-contre).

Pour quelle valeur de R0 la tension uC est-elle
sinusoïdale, d'amplitude constante ?



Un oscillateur RLC entretenu par un dipôle à
résistance négative (montage à amplificateur
opérationnel) garde une amplitude constante pendant
des heures, malgré l'effet Joule dans la résistance.

D'où provient l'énergie qui compense ces pertes ?




Un oscillateur LC a une fréquence propre
f0 = 1,0 kHz avec un condensateur C = 100 nF.

Sans changer la bobine, on veut obtenir une fréquence
propre de 500 Hz.

Quelle capacité faut-il utiliser ?



La charge q du condensateur d'un circuit LC idéal
obéit à l'équation différentielle :
d²q/dt² + q/(LC) = 0
Elle a pour solution q = Qm.cos(oméga0.t + phi).

Quelle est l'expression de la pulsation propre oméga0 ?





0,32 ms
2,0 ms
63 ms
0,63 µs






t = 13 ms
t = 6,3 ms
t = 3,1 ms
t = 0,50 ms






apériodique
pseudo-périodique
périodique
critique






8,0 H
51 mH
0,81 H
0,20 H






120 µJ
40 µJ
80 µJ
160 µJ






2,0 ms
1,0 ms
4,0 ms
0,50 ms






R0 = 24 ohms
R0 = 6,0 ohms
R0 = 12 ohms
R0 = 0






du condensateur
de l'alimentation de l'AO
de la bobine
de la résistance






200 nF
400 nF
50 nF
25 nF






racine de (LC)
1/(LC)
2.pi.racine de (LC)
1/racine de (LC)





