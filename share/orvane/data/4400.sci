Pour extraire l'huile essentielle de lavande, on plonge
les fleurs dans l'eau du ballon du montage ci-contre et
l'on porte le tout à ébullition. La vapeur d'eau et
l'huile passent dans le réfrigérant droit, s'y
condensent et sont recueillies dans l'erlenmeyer.

Comment s'appelle cette technique d'extraction ?



On recueille 150 mL de distillat : de l'eau et une
huile essentielle peu soluble dans l'eau ; l'huile
restée dissoute dans l'eau est perdue.
Solubilité de l'huile : 1,5 g/L dans l'eau pure,
0,20 g/L dans l'eau saturée de sel.
On sature le distillat de sel : c'est le relargage.
Quelle masse d'huile le relargage fait-il gagner ?



On veut extraire le limonène d'une phase aqueuse.
Éthanol : miscible à l'eau, limonène très soluble,
densité 0,79.
Dichlorométhane : non miscible à l'eau, limonène très
soluble, densité 1,33.

Quel solvant choisir, et où la phase organique se
trouve-t-elle dans l'ampoule à décanter ?


L'arôme de banane est dû à un ester dont la formule
topologique est donnée ci-contre.

On le synthétise en chauffant à reflux l'acide
éthanoïque avec un alcool. Lequel ?





Le colorant alimentaire E131 absorbe surtout la
lumière orangée, vers 630 nm.

Sur l'étoile chromatique ci-contre, deux couleurs
diamétralement opposées sont complémentaires.

Quelle est la couleur d'une solution de E131 ?



Un sirop est dilué 20 fois. La solution obtenue a une
absorbance A = 0,80 dans une cuve de largeur l = 1,0 cm.
Le coefficient d'absorption molaire du colorant vaut
epsilon = 1,0.10^5 L.mol^-1.cm^-1.

Loi de Beer-Lambert : A = epsilon.l.c
Quelle est la concentration du colorant dans le sirop ?



On réalise une chromatographie sur couche mince des
colorants d'un sirop de menthe. Dépôts : 1 = E102
(jaune), 2 = E131 (bleu), 3 = E124 (rouge), 4 = sirop.

D'après le chromatogramme ci-contre, quels colorants
le sirop contient-il ?




La vanilline peut être extraite de la gousse de
vanille ou synthétisée au laboratoire à partir du
gaïacol.

Par rapport à la vanilline naturelle pure, la
vanilline de synthèse pure a :




On fait bouillir 200 g de fleurs de lavande dans l'eau
et l'on recueille le distillat. Après relargage et
décantation, on obtient 2,5 mL d'huile essentielle,
de masse volumique 0,88 g/mL.

Quel est le rendement de l'extraction (masse d'huile
obtenue rapportée à la masse de fleurs) ?



Après extraction, la phase organique contenant l'arôme
est récupérée. On y ajoute une spatule de sulfate de
magnésium anhydre, puis on filtre.

Quel est le rôle du sulfate de magnésium anhydre ?






distillation fractionnée
chauffage à reflux
décantation
hydrodistillation






0,225 g
1,30 g
0,195 g
0,030 g






dichlorométhane, en bas
dichlorométhane, en haut
éthanol, en haut
éthanol, en bas






le 3-méthylbutan-2-ol
l'éthanol
le 3-méthylbutanal
le 3-méthylbutan-1-ol






orangé
bleu
vert
jaune






1,6.10^-4 mol/L
8,0.10^-6 mol/L
4,0.10^-7 mol/L
1,6.10^-5 mol/L






E124 seul
E102 et E124
E102 et E131
E131 seul






un point de fusion plus bas
une formule différente
une odeur plus faible
les mêmes propriétés






2,2 %
1,1 %
1,3 %
1,4 %






absorber l'eau restante
neutraliser l'acide
séparer les phases
jml





