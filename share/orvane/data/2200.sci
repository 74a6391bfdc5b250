Exemples d'acides : CH3COOH, NH4+, H3O+.

D'après la définition de Brönsted, un acide est une
espèce chimique (molécule ou ion) capable de :






L'acide éthanoïque, ou acide acétique, donne au
vinaigre son goût acide. Sa formule est CH3COOH.

Quelle est la base conjuguée de cet acide ?






Une espèce amphotère (un ampholyte) est à la fois
l'acide d'un couple et la base d'un autre couple.
Exemple : H2O, dans les couples H3O+/H2O et H2O/HO-.

Laquelle de ces espèces est aussi un ampholyte ?





L'eau de chaux est une solution d'hydroxyde de
calcium ; à 25 °C, [HO-] = 4,0.10^-2 mol.L^-1.

On rappelle : Ke = [H3O+]·[HO-] = 1,0.10^-14 à 25 °C
et pH = -log [H3O+]. Quel est le pH de l'eau de chaux ?





Une eau de mer a un pH de 8,2 à 25 °C.
On rappelle que [H3O+] = 10^-pH mol.L^-1 et que
la constante d'Avogadro vaut NA = 6,02.10^23 mol^-1.

Combien d'ions oxonium H3O+ un échantillon de 0,50 L
de cette eau de mer contient-il ?




À 25 °C, le produit ionique de l'eau vaut
Ke = [H3O+]·[HO-] = 1,0.10^-14.

Une solution d'ammoniac a un pH de 11,3.
Que vaut la concentration des ions hydroxyde HO- ?





L'autoprotolyse de l'eau, 2 H2O = H3O+ + HO-, est
endothermique : Ke augmente avec la température.
À 60 °C, Ke = 9,6.10^-14.

Une solution neutre contient autant d'ions H3O+ que
d'ions HO-. Quel est son pH à 60 °C ?




On mélange 2,0 mmol d'acide éthanoïque et 1,0 mmol
d'ammoniac. Couples : CH3COOH/CH3COO- et NH4+/NH3.
La réaction entre l'acide de l'un et la base de
l'autre est quasi totale.

Quelle quantité d'ions ammonium NH4+ se forme-t-il ?




Le pH-mètre ci-contre mesure le pH grâce à une sonde
(électrode combinée) plongée dans la solution.

Avant une série de mesures, on doit l'étalonner en
plongeant successivement la sonde dans :





L'échelle ci-contre situe quelques solutions à 25 °C,
dont le jus de citron (pH 2,5) et l'eau de mer (pH 8,2).

Combien de fois la concentration en ions H3O+ du jus
de citron est-elle plus grande que celle de l'eau
de mer ?





capter un proton H+
libérer un proton H+
céder un électron
capter un électron






CH3COOH2+
CH3CH2OH
CH3COO-
HO-






HCO3-
Na+
NH4+
CO3 2-






1,4
11,6
12,4
12,6






1,9.10^15
3,8.10^15
4,8.10^17
3,2.10^-9






5,0.10^-12 mol/L
2,7 mol/L
2,0.10^-3 mol/L
5,0.10^2 mol/L






7,0
6,5
13,0
jml






2,0 mmol
3,0 mmol
0,50 mmol
1,0 mmol






de l'eau distillée
des solutions tampons
de l'acide dilué
de la soude






5,7
3,3
5,0.10^5
2,0.10^-6





