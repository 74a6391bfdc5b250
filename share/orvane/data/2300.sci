L'acide chlorhydrique et l'acide nitrique sont des
acides forts.

Un acide fort est un acide dont la réaction avec
l'eau est :





Une solution d'acide nitrique, acide fort, a un pH
de 2,3 à 25 °C.

Quelle quantité d'ions H3O+ un volume de 200 mL
de cette solution contient-il ?





On veut préparer V = 250,0 mL de soude (solution
d'hydroxyde de sodium, base forte) de pH 12,3 à 25 °C,
en dissolvant des pastilles de NaOH dans l'eau.
Données : Ke = 1,0.10^-14 ; M(NaOH) = 40,0 g.mol^-1.

Quelle masse de pastilles faut-il dissoudre ?




On prélève 5,0 mL d'une solution d'acide nitrique
(acide fort) de pH 1,5, on l'introduit dans une fiole
jaugée de 250,0 mL et on complète avec de l'eau
distillée.

Quel est le pH de la solution diluée ?




Diluer 10 fois une solution d'acide chlorhydrique
augmente son pH d'une unité, tant que la concentration
reste supérieure à 10^-6 mol.L^-1 environ.

Vers quelle valeur tend le pH à 25 °C lorsqu'on dilue
l'acide de plus en plus ?




On mélange V1 = 20,0 mL d'acide chlorhydrique de
concentration C1 = 0,10 mol.L^-1 et V2 = 10,0 mL de
soude de concentration C2 = 0,10 mol.L^-1.
La réaction H3O+ + HO- donne 2 H2O est totale.

Quel est le pH du mélange à 25 °C ?




On dissout entièrement 0,24 L de chlorure d'hydrogène
gazeux dans l'eau et on obtient 1,0 L de solution.
Volume molaire des gaz : Vm = 24 L.mol^-1.

Quel est le pH de la solution obtenue ?





On verse de l'acide chlorhydrique (H3O+ + Cl-) dans de
la soude (Na+ + HO-) : le mélange s'échauffe.
Quelle équation traduit la réaction qui se produit ?

(a) HCl + NaOH donne NaCl + H2O
(b) H3O+ + HO- donne 2 H2O
(c) Na+ + Cl- donne NaCl
(d) H3O+ + Cl- donne HCl + H2O


Le flacon d'acide chlorhydrique concentré porte
l'étiquette ci-contre (C : corrosif). Sa dilution dans
l'eau libère beaucoup de chaleur.

Avec blouse, gants et lunettes, pour préparer une
solution diluée, on verse :




On titre V = 20,0 mL d'acide chlorhydrique par de la
soude de concentration Cb = 0,10 mol.L^-1. La courbe
ci-contre donne le pH en fonction du volume Vb de
soude versé.

Quelle quantité d'ions H3O+ reste-t-il dans le bécher
quand on a versé Vb = 5,0 mL de soude ?




limitée
rapide
totale
lente






1,0.10^-3 mol
5,0.10^-3 mol
1,0 mol
1,0.10^-2 mol






0,80 g
5,0.10^-3 g
3,2 g
0,20 g






1,5
3,2
2,5
3,9






0
14
7
l'infini






1,3
1,2
1,0
1,5






2,0
0,62
1,4
12,0






(a)
(b)
(c)
(d)






l'eau dans l'acide
l'acide dans l'eau
peu importe l'ordre
jml






1,0.10^-3 mol
1,5.10^-3 mol
5,0.10^-4 mol
4,0.10^-4 mol





