On chauffe à reflux un ester avec une solution
concentrée d'hydroxyde de sodium :

ester + HO- -> ion carboxylate + alcool

Cette réaction de saponification est :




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



Un savon mousse mal dans une eau dure : les ions
carboxylate R-COO- y forment un précipité
insoluble : des grumeaux apparaissent.

Avec quels ions de l'eau dure précipitent-ils ?





Pour extraire l'huile essentielle de la lavande, on
porte à ébullition les fleurs dans l'eau du ballon du
montage ci-contre (hydrodistillation). Dans
l'erlenmeyer, on recueille de l'eau surmontée d'une
fine couche d'huile essentielle.

Qu'en déduit-on pour l'huile essentielle ?



On extrait l'huile essentielle du distillat aqueux avec
un solvant. Données :
éthanol : miscible à l'eau, huile très soluble ;
éther : non miscible à l'eau, huile très soluble ;
eau salée : huile très peu soluble ;
propan-2-ol : miscible à l'eau, huile très soluble.

Quel solvant d'extraction faut-il choisir ?


On agite le distillat (eau + huile essentielle) avec
de l'éther dans l'ampoule à décanter ci-contre, puis
on laisse reposer. L'huile est bien plus soluble dans
l'éther que dans l'eau. Densités : éther 0,71 ; eau 1,00.

Pour recueillir la solution d'huile dans l'éther, on :





rapide et limitée
lente et totale
lente et limitée
instantanée






du propanetriol (glycérol)
de l'éthanol
du glucose
du propan-1-ol






50 mL
16,7 mL
150 mL
2,4 L






hydrophile
chargée négativement
soluble dans l'eau
hydrophobe






A
B
C
jml






15,2 g
5,07 g
4,56 g
45,6 g






Na+ et K+
Cl- et NO3-
Ca2+ et Mg2+
H3O+ et HO-






densité > 1, non miscible
densité < 1, non miscible
densité < 1, miscible
densité > 1, miscible






l'éthanol
l'éther
l'eau salée
le propan-2-ol






fait couler A par le robinet
élimine B, puis recueille A
recueille B au robinet
jml





