Une solution commerciale d'acide chlorhydrique
contient 37 % en masse de chlorure d'hydrogène HCl.
Sa densité vaut 1,19.

Donnée : M(HCl) = 36,5 g/mol.

Quelle est la concentration molaire apportée en HCl
de cette solution ?


Une solution d'acide benzoïque C6H5COOH de
concentration apportée C = 1,0.10^-2 mol/L a, à 25 °C,
un pH égal à 3,1. Les ions HO- sont négligeables.

Quel est le pKa du couple C6H5COOH / C6H5COO- ?





Une pile Daniell débite un courant d'intensité constante
I = 0,20 A pendant 2,0 h. À l'anode : Zn -> Zn2+ + 2 e-

Données : F = 96 500 C/mol ; M(Zn) = 65,4 g/mol.

Quelle masse de zinc a été consommée ?




Dans la pile ci-contre, le bécher de droite contient
50,0 mL de sulfate de cuivre à 0,10 mol/L ; la lame
de zinc est en large excès. La pile débite un courant
constant I = 0,10 A. À la cathode : Cu2+ + 2 e- -> Cu
Donnée : F = 96 500 C/mol.

Quelle est sa durée maximale de fonctionnement ?



On mélange 1,0 mol d'acide éthanoïque et 2,0 mol
d'éthanol. La constante de l'équilibre
acide + alcool = ester + eau vaut K = 4,0.

Quel est le rendement de l'estérification une fois
l'équilibre atteint ?




On mélange 20,0 mL d'eau oxygénée à 0,100 mol/L avec
un excès d'iodure de potassium acidifié :
H2O2 + 2 I- + 2 H+ -> I2 + 2 H2O (réaction totale).
La courbe ci-contre donne la quantité de diiode formé.

Le temps de demi-réaction t1/2 est la date à laquelle
la moitié du diiode final est formée. Que vaut t1/2 ?



On électrolyse une solution concentrée de chlorure de
sodium entre deux électrodes de graphite.
Couples : Cl2 / Cl- ; O2 / H2O ; H2O / H2 ; Na+ / Na.

Dans ces conditions, l'oxydation des ions chlorure est
la plus rapide. Qu'observe-t-on à l'anode ?




Le produit ionique de l'eau dépend de la température :
Ke = 1,0.10^-14 à 25 °C et Ke = 1,0.10^-13 à 60 °C.

Quel est, à 60 °C, le pH d'une solution d'hydroxyde
de sodium de concentration 1,0.10^-2 mol/L ?





On fait réagir 1,00 g de carbonate de calcium CaCO3
avec 50,0 mL d'acide chlorhydrique à 0,200 mol/L :
CaCO3 + 2 H3O+ -> Ca2+ + CO2 + 3 H2O (réaction totale)
Données : M(CaCO3) = 100 g/mol ; volume molaire des
gaz Vm = 24 L/mol.

Quel volume de dioxyde de carbone peut-on recueillir
au plus ?


On ajoute 2,5.10^-3 mol d'hydroxyde de sodium à une
solution contenant 1,0.10^-2 mol d'acide éthanoïque.
La réaction CH3COOH + HO- -> CH3COO- + H2O est totale.
Donnée : pKa(CH3COOH / CH3COO-) = 4,8.

Quel est le pH de la solution obtenue ?





12 mol/L
10,1 mol/L
8,5 mol/L
1,2.10^-2 mol/L






9,8
4,2
8,2
6,2






0,98 g
8,1 mg
0,14 mg
0,49 g






1,3 h
40 min
2,7 h
9,7.10^3 h






67 %
42 %
85 %
100 %






5,7 min
4,0 min
8,0 min
15 min






un dépôt de sodium métal
un dégagement de Cl2
un dégagement de H2
un dégagement de O2






12
11
6,5
2,0






0,12 L
0,24 L
0,48 L
0,060 L






4,3
5,3
4,8
5,4





