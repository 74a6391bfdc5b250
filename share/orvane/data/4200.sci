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

Donnée : M(Mg) = 24,3 g/mol.

Quelle est la concentration molaire de cette eau
en ions magnésium Mg2+ ?



Le titre hydrotimétrique TH d'une eau mesure sa dureté :
1 degré français (1 °f) correspond à une concentration
totale [Ca2+] + [Mg2+] de 1,0.10^-4 mol/L.

Une eau contient [Ca2+] = 2,0.10^-3 mol/L et
[Mg2+] = 5,0.10^-4 mol/L. Quel est son TH ?




On titre V = 50,0 mL d'eau minérale par l'EDTA à
C = 0,010 mol/L, qui réagit mole à mole avec les ions
Ca2+ et Mg2+. Le noir ériochrome vire pour VE = 12,0 mL.

Quelle est la concentration totale [Ca2+] + [Mg2+] ?





Méthode de Mohr : on titre les ions chlorure d'une eau
par le nitrate d'argent, en présence de quelques gouttes
de chromate de potassium (ions CrO4 2-, jaunes).

Le chlorure d'argent AgCl est un solide blanc ; le
chromate d'argent Ag2CrO4, rouge brique, est plus
soluble que lui. Qu'observe-t-on à l'équivalence ?



Une solution de chlorure de sodium a une concentration
C = 1,0.10^-2 mol/L. Conductivités molaires ioniques :
lambda(Na+) = 5,0 mS.m²/mol ; lambda(Cl-) = 7,6 mS.m²/mol.

Loi de Kohlrausch : sigma = somme des lambda(i).[X(i)],
les concentrations étant en mol/m³.
Quelle est la conductivité de la solution ?



Une eau contient 160 mg/L d'ions Ca2+ et un excès d'ions
HCO3-. À l'ébullition, il se forme du tartre :
Ca2+ + 2 HCO3- -> CaCO3 + CO2 + H2O
Données : M(Ca) = 40 g/mol ; M(CaCO3) = 100 g/mol.

Quelle masse de tartre peut se déposer, au plus, quand
on fait bouillir 1,5 L de cette eau ?




chlorure Cl-
sulfate SO4 2-
calcium Ca2+
sodium Na+






nitrate d'argent
oxalate de sodium
chlorure de baryum
soude






tube A
tube B
tube C
jml






7,0 mmol/L
5,5 mmol/L
6,0 mmol/L
5,0 mmol/L






0,99 mol/L
3,2.10^-3 mol/L
2,4.10^-2 mol/L
9,9.10^-4 mol/L






25 °f
2,5 °f
5,0 °f
20 °f






4,2.10^-2 mol/L
1,2.10^-4 mol/L
2,4 mol/L
2,4.10^-3 mol/L






la solution devient incolore
un précipité rouge brique
un précipité blanc
le précipité se dissout






0,13 S/m
1,3.10^-4 S/m
1,3.10^2 S/m
0,050 S/m






0,40 g
0,60 g
0,24 g
0,30 g





