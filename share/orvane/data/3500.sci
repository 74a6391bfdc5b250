Dans le circuit ci-contre, le condensateur C, chargé,
se décharge dans la bobine L quand on ferme K.
La bobine a en réalité une résistance r = 10 ohms :
sans apport d'énergie, les oscillations s'amortissent.

Pour garder une intensité d'amplitude Im = 40 mA,
quelle puissance moyenne faut-il fournir au circuit ?
(valeur efficace de l'intensité : I = Im/racine(2))


Dans un oscillateur de relaxation, un condensateur
C = 100 nF se charge à travers R = 10 kilohms sous
E = 12 V, à partir de uC = 0 : uC = E.(1 - e^(-t/RC)).
Quand uC atteint 8,0 V, un comparateur à AO le
décharge presque instantanément, puis la charge
recommence.

Quelle est la fréquence des oscillations obtenues ?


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




Un oscillateur à pont de Wien associe un filtre R, C
et un amplificateur non inverseur à AO, de gain
A = 1 + R2/R1. À la fréquence f0 = 1/(2.pi.R.C),
le filtre ne renvoie à l'entrée de l'amplificateur
que le tiers de la tension de sortie.
On a R1 = 10 kilohms.

Quelle est la plus petite valeur de R2 pour que
les oscillations se maintiennent ?

Le quartz d'une montre fournit une tension
sinusoïdale de fréquence très stable, f = 32 768 Hz.
Une chaîne d'étages diviseurs, dont chacun divise
la fréquence par 2, ramène ce signal à 1,0 Hz pour
faire avancer l'aiguille d'un pas par seconde.

Combien d'étages la chaîne compte-t-elle ?




16 mW
8,0 mW
0,28 W
11 mW






1,00 kHz
2,47 kHz
0,910 kHz
159 Hz






R0 = 83,8 ohms
R0 = 400 ohms
R0 = 316 ohms
R0 = 242 ohms






f = 250 Hz
f = 1,0 kHz
f = 500 Hz
f = 2,0 kHz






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
R0 = 2,7 ohms
R0 = 12 ohms






du condensateur
de l'alimentation de l'AO
de la bobine
de la résistance






R2 = 30 kilohms
R2 = 3,3 kilohms
R2 = 20 kilohms
R2 = 5,0 kilohms






16
14
16 384
15





