Dans le circuit ci-contre, le condensateur C, chargé,
se décharge dans la bobine L quand on ferme K.
La bobine a en réalité une résistance r = 10 ohms :
sans apport d'énergie, les oscillations s'amortissent.

Pour garder une intensité d'amplitude Im = 40 mA,
quelle puissance moyenne faut-il fournir au circuit ?
(valeur efficace de l'intensité : I = Im/racine(2))


Un condensateur de capacité C = 10 µF, chargé,
est relié à t = 0 à une bobine d'inductance
L = 0,40 H, de résistance négligeable. Le courant,
nul à t = 0, se met à osciller.

À quelle date l'intensité du courant atteint-elle
pour la première fois sa valeur maximale ?



Un circuit RLC série (L = 50 mH, C = 2,0 µF,
R = 400 ohms) donne la décharge de la figure : uC
tend vers zéro sans changer de signe. La résistance
critique du circuit est Rc = 2.racine(L/C).

On ajoute en série un dipôle u = -R0.i : la résistance
totale devient R - R0. À partir de quelle valeur de R0
uC oscille-t-elle, même en s'amortissant ?


L'oscillogramme ci-contre montre la tension uC d'un
circuit RLC série peu amorti : sa pseudo-période est
très voisine de sa période propre T0.
Sensibilité horizontale : 0,50 ms par division.

Un dipôle à résistance négative, réglé au mieux,
entretient ces oscillations à amplitude constante.
Quelle est la fréquence de l'oscillateur obtenu ?


Un circuit RLC série, de résistance totale R = 20 ohms,
est associé à un dipôle à résistance négative
u = -R0.i, réalisé avec un amplificateur opérationnel
alimenté en +15 V / -15 V. On règle R0 = 25 ohms.

L'amplitude des oscillations de uC :




Dans un circuit LC idéal, la tension uC est
sinusoïdale, de période T0 = 2,0 ms.

L'énergie électrique du condensateur, Ee = ½.C.uC²,
varie elle aussi périodiquement.

Quelle est la période de Ee ?



Un circuit série associe un conducteur ohmique
R = 4,0 ohms, une bobine L de résistance r = 8,0 ohms
et un condensateur C. Pour entretenir ses
oscillations, on ajoute en série un dipôle qui
impose u = -R0.i (montage à amplificateur
opérationnel, figure ci-contre).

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





16 mW
8,0 mW
0,28 W
11 mW






t = 6,3 µs
t = 6,3 ms
t = 3,1 ms
t = 0,50 ms






R0 = 84 ohms
R0 = 400 ohms
R0 = 316 ohms
R0 = 242 ohms






f = 250 Hz
f = 0,50 Hz
f = 80 Hz
f = 500 Hz






croît jusqu'à saturer l'AO
reste constante dès le début
décroît jusqu'à zéro
croît sans aucune limite






2,0 ms
1,0 ms
4,0 ms
0,50 ms






R0 = 8,0 ohms
R0 = 4,0 ohms
R0 = 12 ohms
R0 = 2,7 ohms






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





