Dès l'Antiquité, le médecin grec Hippocrate
(Ve siècle av. J.-C.) conseillait, pour soulager
la douleur et faire baisser la fièvre, une
décoction d'écorce ou de feuilles d'un arbre.

De quel arbre s'agit-il ?




Au XIXe siècle, on extrait de la reine-des-prés
et du saule l'acide salicylique, représenté
ci-contre. Il soulage la douleur mais irrite
fortement l'estomac.

Quels groupes caractéristiques porte-t-il ?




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





Au début du XIXe siècle, le pharmacien allemand
Sertürner isole la morphine : c'est la première
substance active extraite à l'état pur d'une
plante. Elle reste un puissant antidouleur.

De quelle plante la morphine est-elle extraite ?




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
domaine public, d'autres laboratoires peuvent
fabriquer des médicaments génériques.

Un générique a nécessairement, par rapport au
médicament d'origine :





le quinquina
le saule
le tilleul
l'eucalyptus






carboxyle et hydroxyle
cétone et hydroxyle
ester et hydroxyle
carboxyle et ester






1,67.10^-3 mol
5,00 mol
5,00.10^-3 mol
0,200 mol






la streptomycine
l'aspirine
la quinine
la pénicilline






les virus
les bactéries
la douleur
la fièvre






du pavot (opium)
du saule
du quinquina
de la digitale






la tuberculose
la grippe
le paludisme
la variole






147 g/mol
137 g/mol
135 g/mol
151 g/mol






0,63 mL
10 mL
25,6 mL
jml






le même principe actif
le même nom de marque
les mêmes excipients
le même fabricant





