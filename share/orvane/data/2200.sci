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





Le pH d'une solution aqueuse diluée est défini par
pH = -log [H3O+], avec [H3O+] en mol.L^-1.

Une solution a une concentration en ions oxonium
[H3O+] = 2,5.10^-4 mol.L^-1. Que vaut son pH ?





Une eau de mer a un pH de 8,3 à 25 °C.

On rappelle que [H3O+] = 10^-pH mol.L^-1.
Que vaut la concentration en ions oxonium H3O+ ?






À 25 °C, le produit ionique de l'eau vaut
Ke = [H3O+]·[HO-] = 1,0.10^-14.

Une solution d'ammoniac a un pH de 11,0.
Que vaut la concentration des ions hydroxyde HO- ?





L'autoprotolyse de l'eau, 2 H2O = H3O+ + HO-, est
endothermique : Ke augmente avec la température.
À 60 °C, Ke = 9,6.10^-14.

Une solution neutre contient autant d'ions H3O+ que
d'ions HO-. Quel est son pH à 60 °C ?




On mélange de l'acide éthanoïque et de l'ammoniac.
Couples : CH3COOH/CH3COO- et NH4+/NH3.
Quelle équation traduit la réaction entre ces deux
espèces ?

(a) CH3COO- + NH4+ = CH3COOH + NH3
(b) CH3COOH + NH3 = CH3COO- + NH4+
(c) CH3COOH + H2O = CH3COO- + H3O+


Le pH-mètre ci-contre mesure le pH grâce à une sonde
(électrode combinée) plongée dans la solution.

Avant une série de mesures, on doit l'étalonner en
plongeant successivement la sonde dans :





L'échelle ci-contre situe quelques solutions à 25 °C,
dont le jus de citron (pH 2,5) et l'eau de mer (pH 8,5).

Comparée à celle de l'eau de mer, la concentration en
ions H3O+ du jus de citron est :






capter un proton H+
céder un électron
céder un proton H+
capter un électron






CH3COO-
CH3COOH2+
CH3CH2OH
HO-






Na+
NH4+
Cl-
HCO3-






4,0
3,6
4,4
10,4






1,0.10^-8 mol/L
2,0.10^-6 mol/L
5,0.10^-9 mol/L
jml






1,0.10^-11 mol/L
3,0 mol/L
1,0.10^-14 mol/L
1,0.10^-3 mol/L






7,0
13,0
6,5
jml






(a)
(b)
(c)
jml






de l'eau distillée pure
de l'acide chlorhydrique
des solutions tampons
de la soude






10^6 fois plus grande
6 fois plus grande
10^6 fois plus petite
3,4 fois plus grande





