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



On suit la formation d'un produit P, à température
constante et sans catalyseur :

t (min) : 0 ; 5 ; 10 ; 15
n(P) (mmol) : 0 ; 2,0 ; 3,0 ; 3,5

Comment évolue la vitesse de formation de P ?



On mélange 1,0 mmol d'ions S2O8 2- et 5,0 mmol
d'ions I- ; la réaction totale, lente, s'écrit :
S2O8 2- + 2 I- donne 2 SO4 2- + I2.

On ajoute au mélange des ions Fe2+, catalyseur : la
réaction s'achève alors en quelques minutes.
Quelle quantité de diiode obtient-on en fin de réaction ?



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


À la date t, on prélève 10,0 mL d'un mélange où se
forme lentement du diiode, on les verse dans de l'eau
glacée (trempe), puis on titre le diiode par une
solution de thiosulfate à 0,10 mol.L^-1 :
I2 + 2 S2O3 2- donne 2 I- + S4O6 2-.
L'équivalence est atteinte pour 8,0 mL versés.

Que vaut [I2] dans le mélange à la date t ?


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
elle ne varie pas
elle s'annule à t½
elle diminue peu à peu






1,0 mmol
2,5 mmol
plus de 1,0 mmol
0,50 mmol






2,0.10^-3 mol
4,0.10^-3 mol
4,0 mol
1,0.10^-3 mol






2,0.10^-3
2,0
0,080
0,40






4,0.10^-2 mol/L
8,0.10^-2 mol/L
1,6.10^-1 mol/L
4,0.10^-4 mol/L






la courbe (a)
la courbe (b)
on ne peut le dire
jml






homogène
hétérogène
enzymatique
jml





