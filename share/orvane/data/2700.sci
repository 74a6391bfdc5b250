On chauffe à reflux 8,8 g d'éthanoate d'éthyle
(M = 88 g/mol) avec 100 mL de soude à 2,0 mol/L,
jusqu'à ce que le mélange n'évolue plus :
ester + HO- -> ion éthanoate + éthanol
Donnée : M(éthanol) = 46 g/mol.

Quelle masse d'éthanol obtient-on ?



Les huiles et les graisses sont des triglycérides
dont la structure est représentée ci-contre
(R, R' et R'' sont de longues chaînes carbonées).

Ce sont des triesters d'acides gras et :





La saponification d'un triglycéride par la soude
s'écrit :
triglycéride + 3 HO- -> glycérol + 3 R-COO-

Quel volume minimal de soude à 4,0 mol/L faut-il
pour saponifier 0,20 mol de triglycéride ?




La figure ci-contre représente un ion carboxylate,
constituant d'un savon : une longue chaîne
carbonée (partie A) terminée par le groupe -COO-
(partie B).

La partie A de l'ion est :




Dans l'eau, les ions carboxylate d'un savon forment
des micelles autour des salissures grasses
(ci-contre). Pourquoi les micelles restent-elles
dispersées dans l'eau, sans se regrouper ?

A : leurs surfaces, couvertes de têtes -COO-, sont
chargées négativement et se repoussent ;
B : la graisse est plus dense que l'eau ;
C : les chaînes carbonées sont hydrophiles.

On saponifie totalement 44,2 g d'oléine (trioléate
de glycéryle) par un excès de soude.
Données : M(oléine) = 884 g/mol ;
M(oléate de sodium) = 304 g/mol.

Quelle masse de savon (oléate de sodium)
obtient-on ?



Dans une eau dure, les ions carboxylate d'un
savon précipitent avec les ions calcium :
Ca2+ + 2 R-COO- -> (R-COO)2Ca (solide)
Une eau contient 2,0.10^-3 mol/L d'ions Ca2+.
Donnée : M(R-COONa) = 304 g/mol.

Quelle masse de savon R-COONa est perdue quand
on lave avec 10 L de cette eau ?


On porte à ébullition 160 g de fleurs de lavande
dans l'eau du ballon du montage ci-contre
(hydrodistillation). Dans l'erlenmeyer, on
recueille de l'eau surmontée de 2,0 mL d'huile
essentielle, de densité 0,88.

Quel pourcentage de la masse des fleurs l'huile
essentielle représente-t-elle ?


On extrait l'huile essentielle du distillat aqueux
avec un solvant. Données :
éthanol : miscible à l'eau, huile très soluble ;
cyclohexane : non miscible, huile très soluble ;
eau salée : huile très peu soluble ;
acide acétique : miscible à l'eau, huile soluble.

Quel solvant d'extraction faut-il choisir ?


On agite le distillat (eau + huile essentielle) avec
de l'éther dans l'ampoule à décanter ci-contre, puis
on laisse reposer. L'huile est bien plus soluble dans
l'éther que dans l'eau. Densités : éther 0,71 ; eau 1,00.

Pour recueillir la solution d'huile dans l'éther, on :





9,2 g
4,6 g
3,1 g
8,8 g






de l'éthanol
du saccharose
du propan-1-ol
du glycérol






150 mL
50 mL
17 mL
2,4 L






hydrophile
chargée négativement
hydrophobe
polaire






A
B
C
jml






45,6 g
44,2 g
5,07 g
15,2 g






6,08 g
12,2 g
3,04 g
1,22 g






1,25 %
0,0110 %
1,42 %
1,10 %






l'acide acétique
l'éthanol
le cyclohexane
l'eau salée






fait couler A par le robinet
élimine B et recueille A
recueille B au robinet
jml





