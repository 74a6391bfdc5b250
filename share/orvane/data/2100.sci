Une transformation est dite lente lorsque son évolution
dure assez longtemps (de quelques secondes à plusieurs
heures) pour être suivie à l'œil ou avec les appareils
de mesure du laboratoire.

Laquelle de ces transformations est lente à 25 °C ?




On a tracé ci-contre l'avancement x d'une réaction
en fonction du temps. La réaction est totale et
l'avancement final vaut xf = 4,0 mmol.

Le temps de demi-réaction t½ est la durée au bout de
laquelle l'avancement atteint la moitié de sa valeur
finale. Que vaut t½ ?



La vitesse volumique d'une réaction est définie par :

v = (1/V) · dx/dt

où x est l'avancement (en mol), V le volume de la
solution (en L) et t la date (en s).
Quelle est l'unité de v ?



Une réaction se déroule à température constante et
sans catalyseur. Au cours du temps, les réactifs sont
consommés et leurs concentrations diminuent.

Comment évolue la vitesse volumique de réaction ?





Un catalyseur est une espèce chimique qui accélère
une réaction chimique déjà possible sans lui.

Quel est son effet sur l'avancement final xf, et
comment le retrouve-t-on à la fin de la réaction ?





On suit par spectrophotométrie la réaction totale
2 I- + S2O8^2- donne I2 + 2 SO4^2-, dans V = 100 mL.
Seul le diiode I2 colore la solution ; l'absorbance est
A = k·[I2], avec k = 250 L.mol^-1.

À la date t, on mesure A = 0,50.
Que vaut alors l'avancement x de la réaction ?



La courbe ci-contre donne l'avancement x d'une réaction
qui se déroule dans un volume V = 200 mL de solution.
La droite tracée est la tangente à la courbe à la date
t = 0 ; elle passe par le point (10 min ; 4,0 mmol).

Que vaut la vitesse volumique initiale v0 = (1/V)·dx/dt,
exprimée en mol.L^-1.min^-1 ?



Pour suivre une réaction lente par titrage, on prélève
à la date t 10,0 mL du mélange réactionnel, que l'on
verse aussitôt dans un bécher d'eau glacée, puis on
titre l'espèce formée.

Cette opération, appelée trempe, sert :




On réalise la même réaction, avec les mêmes quantités
initiales de réactifs, à deux températures : 20 °C et
40 °C. Les courbes (a) et (b) ci-contre donnent
l'avancement x en fonction du temps.

Quelle courbe correspond à l'expérience à 40 °C ?




La dismutation de l'eau oxygénée est très lente :
2 H2O2 donne 2 H2O + O2.
Un fil de platine plongé dans la solution la rend
rapide ; on le retire intact en fin de réaction.

Ce type de catalyse est appelé catalyse :





précipitation de AgCl
oxydation de I- par H2O2
réaction H3O+ + HO-
jml






30 min
2 min
5 min
10 min






mol.L^-1.s^-1
mol.s^-1
mol.L^-1
L.mol^-1.s^-1






elle augmente
elle reste constante
elle s'annule à t½
elle diminue






xf égal, intact
xf accru, intact
xf égal, consommé
xf accru, consommé






2,0.10^-3 mol
2,0.10^-4 mol
1,0.10^-4 mol
4,0.10^-4 mol






2,0.10^-3
4,0.10^-4
8,0.10^-5
0,40






à bloquer l'évolution
à accélérer la réaction
à augmenter xf
jml






la courbe (a)
la courbe (b)
on ne peut le dire
jml






homogène
hétérogène
enzymatique
jml





