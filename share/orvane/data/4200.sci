On ajoute quelques gouttes de nitrate d'argent à un
échantillon d'eau minérale.

Il apparaît un précipité blanc qui noircit à la
lumière.

Ce test met en évidence la présence d'ions :



On veut vérifier qu'une eau minérale contient des ions
sulfate SO4 2-. Le test consiste à obtenir, avec ces
ions seulement, un précipité blanc.

Quel réactif ajoute-t-on à l'échantillon ?





On ajoute quelques gouttes de soude dans trois tubes
contenant chacun une solution d'un seul cation métallique :
Cu2+, Fe2+ ou Fe3+. On observe les précipités
d'hydroxydes représentés ci-contre.

Quel tube contenait les ions fer(III) Fe3+ ?




Une eau contient 2,0 mmol/L d'ions Ca2+, 1,0 mmol/L
d'ions Mg2+ et 1,0 mmol/L d'ions Na+. Ses anions sont
les ions sulfate SO4 2- (0,50 mmol/L), chlorure Cl-
(1,0 mmol/L) et hydrogénocarbonate HCO3-.
La solution est électriquement neutre. Quelle est la
concentration en ions HCO3- ?




L'étiquette d'une eau minérale est reproduite
ci-contre (concentrations massiques en mg/L).
Un adulte en boit 1,5 L par jour.

Données : M(Mg) = 24,3 g/mol ; M(Ca) = 40,1 g/mol.

Quelle quantité d'ions magnésium Mg2+ absorbe-t-il
chaque jour en buvant cette eau ?


Le titre hydrotimétrique TH mesure la dureté d'une
eau : 1 °f correspond à [Ca2+] + [Mg2+] = 1,0.10^-4
mol/L. On titre V = 50,0 mL d'eau par l'EDTA à
C = 1,0.10^-2 mol/L, qui réagit mole à mole avec
les ions Ca2+ et Mg2+ : le noir ériochrome vire
pour VE = 12,0 mL.
Quel est le TH de cette eau ?



Méthode de Mohr : on titre 100,0 mL d'eau minérale
par le nitrate d'argent à 2,00.10^-2 mol/L, en
présence d'ions chromate. Ag+ + Cl- -> AgCl (blanc).
Le précipité rouge brique de chromate d'argent
apparaît, à l'équivalence, pour VE = 5,60 mL.
Donnée : M(Cl) = 35,5 g/mol.
Quelle est la concentration massique en ions Cl- ?



On titre V = 100,0 mL d'une eau riche en sulfate
par le chlorure de baryum à C = 0,100 mol/L, en
suivant la conductivité (courbe ci-contre) :
Ba2+ + SO4 2- -> BaSO4 (précipité blanc).
Donnée : M(SO4 2-) = 96,1 g/mol.

Quelle est la concentration massique de l'eau en
ions sulfate ?


Une boisson pour sportifs ne doit sa conductivité
qu'au chlorure de sodium : sigma = 0,252 S/m.
lambda(Na+) = 5,0 mS.m²/mol ; lambda(Cl-) = 7,6 mS.m²/mol.
Loi de Kohlrausch : sigma = somme des lambda(i).[X(i)],
les concentrations étant en mol/m³.
Donnée : M(NaCl) = 58,5 g/mol.
Quelle est sa concentration massique en NaCl ?



Une eau contient 160 mg/L d'ions Ca2+ et un excès d'ions
HCO3-. À l'ébullition, il se forme du tartre :
Ca2+ + 2 HCO3- -> CaCO3 + CO2 + H2O
Données : M(Ca) = 40 g/mol ; M(CaCO3) = 100 g/mol.

Quelle masse de tartre peut se déposer, au plus, quand
on fait bouillir 1,5 L de cette eau ?




sulfate SO4 2-
calcium Ca2+
chlorure Cl-
sodium Na+






chlorure de baryum
nitrate d'argent
oxalate de sodium
soude






tube A
tube B
tube C
jml






7,0 mmol/L
5,5 mmol/L
6,0 mmol/L
5,0 mmol/L






9,9.10^-4 mol
1,5.10^-3 mol
1,5 mol
2,9.10^-3 mol






24 °f
2,4 °f
12 °f
48 °f






1,12 mg/L
65,5 mg/L
19,9 mg/L
39,8 mg/L






0,385 g/L
0,961 g/L
1,15 g/L
1,20.10^-2 g/L






1,94 g/L
1,17 g/L
1,17.10^-3 g/L
2,95 g/L






0,60 g
0,40 g
0,24 g
0,30 g





