On prépare une solution d'acide éthanoïque de
concentration apportée C = 1,0.10^-2 mol/L à 25 °C.
Donnée : pKa(CH3COOH / CH3COO-) = 4,8.

L'acide est faiblement dissocié : on admet que
[CH3COOH] = C à l'équilibre.
Quel est le pH de la solution ?



Une solution d'acide éthanoïque de concentration
apportée C = 1,0.10^-2 mol/L a un pH égal à 3,4.

Le taux d'avancement final est le rapport de
l'avancement final à l'avancement maximal.

Quel est le taux d'avancement final de la réaction
de l'acide avec l'eau ?


Une pile Daniell débite un courant d'intensité constante
I = 0,20 A pendant 2,0 h. À l'anode : Zn -> Zn2+ + 2 e-

Données : F = 96 500 C/mol ; M(Zn) = 65,4 g/mol.

Quelle masse de zinc a été consommée ?




La pile ci-contre est formée d'une lame de zinc dans
une solution de sulfate de zinc et d'une lame de
cuivre dans une solution de sulfate de cuivre, reliées
par un pont salin. En fonctionnement, le zinc est
oxydé : Zn -> Zn2+ + 2 e-.

Quel est le pôle positif de la pile ?



On mélange 1,0 mol d'acide éthanoïque et 2,0 mol
d'éthanol. La constante de l'équilibre
acide + alcool = ester + eau vaut K = 4,0.

Quel est le rendement de l'estérification une fois
l'équilibre atteint ?




On suit l'avancement x d'une réaction au cours du
temps (courbe ci-contre). L'avancement maximal vaut
xmax = 2,0 mmol et la réaction est totale.

Quel est le temps de demi-réaction t1/2 ?





On électrolyse une solution concentrée de chlorure de
sodium entre deux électrodes de graphite.
Couples : Cl2 / Cl- ; O2 / H2O ; H2O / H2 ; Na+ / Na.

Dans ces conditions, l'oxydation des ions chlorure est
la plus rapide. Qu'observe-t-on à l'anode ?




Le produit ionique de l'eau dépend de la température :
Ke = 1,0.10^-14 à 25 °C et Ke = 1,0.10^-13 à 60 °C.

Quel est le pH de l'eau pure à 60 °C ?






On mélange 50,0 mL d'acide chlorhydrique à
0,100 mol/L et 50,0 mL de soude à 0,080 mol/L.
La réaction H3O+ + HO- -> 2 H2O est totale.

Quel est le pH du mélange obtenu ?





On ajoute 5,0.10^-3 mol d'hydroxyde de sodium à une
solution contenant 1,0.10^-2 mol d'acide éthanoïque.
La réaction CH3COOH + HO- -> CH3COO- + H2O est totale.
Donnée : pKa(CH3COOH / CH3COO-) = 4,8.

Quel est le pH de la solution obtenue ?





3,4
2,0
4,8
6,8






0,40 %
4,0 %
40 %
100 %






0,98 g
0,24 g
4,9 g
0,49 g






électrode de zinc
pont salin
électrode de cuivre
jml






67 %
100 %
85 %
50 %






2,0 min
4,0 min
8,0 min
1,0 mmol






un dépôt de sodium
un dégagement de Cl2
un dégagement de H2
un dépôt de chlore






7,0
6,5
13
3,25






2,0
1,0
7,0
1,7






4,8
7,0
9,2
3,4





