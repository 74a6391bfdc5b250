Une transformation est dite lente lorsque son évolution
dure assez longtemps (de quelques secondes à plusieurs
heures) pour être suivie à l'œil ou avec les appareils
de mesure du laboratoire. Laquelle de ces réactions,
réalisées à 25 °C, est lente ?

(a) Ag+ + Cl- donne AgCl (précipité blanc)
(b) H2O2 + 2 I- + 2 H3O+ donne I2 + 4 H2O
(c) H3O+ + HO- donne 2 H2O

On a tracé ci-contre la quantité n de diiode formée
au cours d'une réaction totale, en fonction du temps.

Le temps de demi-réaction t½ est la durée au bout de
laquelle la quantité de produit formée atteint la
moitié de sa valeur finale.

Que vaut t½ ?


La vitesse de formation du diiode au cours d'une
réaction est définie par :

v = d[I2]/dt

où [I2] est la concentration du diiode (en mol.L^-1)
et t la date (en s). Quelle est l'unité de v ?



Une réaction se déroule à température constante et
sans catalyseur. Au cours du temps, les réactifs sont
consommés et leurs concentrations diminuent.

Comment évolue la vitesse de formation des produits ?





Une réaction totale est réalisée deux fois, avec les
mêmes quantités de réactifs, à la même température.
Sans catalyseur, elle s'achève en deux heures et
donne 2,0 mmol de produit.

Avec un catalyseur, elle s'achève en dix minutes.
Quelle quantité de produit obtient-on alors ?



On suit la réaction du magnésium avec l'acide
chlorhydrique en mesurant le volume de dihydrogène
dégagé : Mg + 2 H3O+ donne Mg2+ + H2 + 2 H2O.
Volume molaire des gaz : Vm = 24 L.mol^-1.

À la date t, on a recueilli 48 mL de dihydrogène.
Quelle quantité d'ions H3O+ a-t-elle été consommée ?



La courbe ci-contre donne la quantité n de produit
formée au cours d'une réaction, dans un volume
V = 200 mL de solution. La droite tracée est la
tangente à la courbe à la date t = 0 ; elle passe par
le point marqué.

Que vaut la vitesse initiale de formation du produit
v0 = d[P]/dt, exprimée en mol.L^-1.min^-1 ?


Pour suivre une réaction lente par titrage, on prélève
à la date t 10,0 mL du mélange réactionnel, que l'on
verse aussitôt dans un bécher d'eau glacée, puis on
titre l'espèce formée.

Cette opération, appelée trempe, sert :




On réalise la même réaction, avec les mêmes quantités
initiales de réactifs, à deux températures : 20 °C et
40 °C. Les courbes (a) et (b) ci-contre donnent la
quantité n de produit formée en fonction du temps.

Quelle courbe correspond à l'expérience à 40 °C ?




La dismutation de l'eau oxygénée est très lente :
2 H2O2 donne 2 H2O + O2.
Un fil de platine plongé dans la solution la rend
rapide ; on le retire intact en fin de réaction.

Ce type de catalyse est appelé catalyse :





(a)
(b)
(c)
jml






7 min
30 min
5 min
15 min






mol.L^-1.s^-1
mol.s^-1
mol.L^-1
L.mol^-1.s^-1






elle augmente
elle reste constante
elle s'annule à t½
elle diminue peu à peu






2,0 mmol
plus de 2,0 mmol
moins de 2,0 mmol
24 mmol






2,0.10^-3 mol
4,0.10^-3 mol
4,0 mol
1,0.10^-3 mol






2,0.10^-3
2,0
8,0.10^-2
0,40






à bloquer toute évolution
à accélérer le titrage
à dissoudre le produit
jml






la courbe (a)
la courbe (b)
on ne peut le dire
jml






homogène
hétérogène
enzymatique
jml





