Dès l'Antiquité, le médecin grec Hippocrate
(Ve siècle av. J.-C.) conseillait, pour soulager
la douleur et faire baisser la fièvre, une
décoction d'écorce ou de feuilles d'un arbre.

De quel arbre s'agit-il ?




Vers 1860, Kolbe prépare l'acide salicylique
(ci-contre) à partir du phénol et du dioxyde de
carbone : une mole de phénol donne au plus une
mole d'acide. Il obtient 55,2 g d'acide
salicylique à partir de 47,0 g de phénol.
Masses molaires : phénol 94,0 g/mol ;
acide salicylique 138 g/mol.

Quel est le rendement de cette synthèse ?

En 1899, la société Bayer commercialise l'acide
acétylsalicylique sous le nom d'Aspirine.
Un comprimé en contient 300 mg (M = 180 g/mol) ;
un adulte en prend trois par jour.

Quelle quantité d'acide acétylsalicylique absorbe-t-il
par jour ?



En 1928, Alexander Fleming remarque qu'autour
d'une moisissure tombée par hasard dans une
culture de staphylocoques, les bactéries ne se
développent plus (boîte de Pétri ci-contre).

Quelle substance découvre-t-il ainsi ?




Produite en grande quantité à partir des années
1940, la pénicilline est le premier antibiotique
largement utilisé.

Contre quoi un antibiotique est-il efficace ?





Au début du XIXe siècle, le pharmacien Sertürner
isole la morphine de l'opium, latex séché du
pavot : c'est la première substance active
extraite pure d'une plante. L'opium contient
environ 12 % en masse de morphine
(M = 285 g/mol).

Quelle masse d'opium contient une dose de
4,00.10^-5 mol de morphine ?

En 1820, les pharmaciens français Pelletier et
Caventou isolent la quinine de l'écorce de
quinquina, arbre d'Amérique du Sud.

Contre quelle maladie la quinine a-t-elle été
utilisée pendant plus d'un siècle ?




Le paracétamol, commercialisé à partir des années
1950, soulage la douleur et la fièvre. Sa formule est
représentée ci-contre : un cycle benzénique porteur
d'un groupe hydroxyle et d'un groupe amide.
Masses molaires (g/mol) : H 1 ; C 12 ; N 14 ; O 16.

Quelle est la masse molaire du paracétamol ?



Un sirop pour enfants contient 24 mg de paracétamol
(le principe actif) par millilitre, avec des excipients
qui lui donnent son goût et sa consistance.
La dose conseillée est de 15 mg de paracétamol par
kilogramme de masse corporelle et par prise.

Quel volume de sirop donner à un enfant de 16 kg ?



Quand le brevet d'un médicament tombe dans le
domaine public, d'autres laboratoires fabriquent
des génériques, de même principe actif.
Le flacon d'un générique de l'amoxicilline
(antibiotique, M = 365 g/mol) contient 3,00 g de
principe actif ; on ajoute de l'eau jusqu'à
60,0 mL de suspension.

Quelle est la concentration molaire de la
suspension en amoxicilline ?

le quinquina
le tilleul
le saule
le chêne






85,1 %
68,1 %
80,0 %
jml






5,00 mol
1,67.10^-3 mol
0,200 mol
5,00.10^-3 mol






la pénicilline
l'aspirine
la quinine
la streptomycine






les virus
la douleur
les bactéries
la fièvre






11,4 mg
137 mg
1,37 mg
95,0 mg






la tuberculose
le paludisme
la grippe
la variole






151 g/mol
137 g/mol
147 g/mol
135 g/mol






10 mL
26 mL
0,63 mL
jml






0,137 mol/L
8,22.10^-3 mol/L
1,37.10^-4 mol/L
5,00.10^-2 mol/L





