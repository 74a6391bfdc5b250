La molécule ci-contre est responsable de l'odeur
de banane ; on l'utilise comme arôme et dans
certains parfums.

À quelle famille de composés organiques
appartient-elle ?




Un ester a pour formule semi-développée :

          CH3 - CH2 - COO - CH3

Il est obtenu à partir d'un acide carboxylique et
d'un alcool. Quel est son nom ?




On chauffe un mélange d'acide éthanoïque et
d'éthanol et l'on suit la quantité d'ester formée
au cours du temps.

La réaction d'estérification est :





On mélange 1,0 mol d'acide éthanoïque et 1,0 mol
d'éthanol (alcool primaire), avec quelques gouttes
d'acide sulfurique. On attend que l'état
d'équilibre soit atteint.

Quelle quantité d'ester le mélange contient-il ?




On réalise la synthèse d'un ester avec le montage
de chauffage à reflux représenté ci-contre.

Quel est le rôle de ce montage ?






On ajoute quelques gouttes d'acide sulfurique
concentré au mélange acide carboxylique + alcool.

L'acide sulfurique joue le rôle de catalyseur :
par rapport à la réaction sans catalyseur, il ...





On veut obtenir plus d'ester à partir d'un acide
carboxylique et d'un alcool, sans changer de
réactifs.

Parmi les moyens suivants, lequel augmente le
rendement de l'estérification ?




L'hydrolyse d'un ester est la réaction inverse de
l'estérification : ester + eau = acide + alcool.

On réalise l'hydrolyse de l'éthanoate de propyle
CH3 - COO - CH2 - CH2 - CH3.
Quel alcool obtient-on ?




Pour synthétiser l'éthanoate d'éthyle, on remplace
l'acide éthanoïque par l'anhydride éthanoïque
(CH3 - CO)2O, qui réagit avec l'éthanol.

La réaction de l'anhydride avec l'alcool est :





On fait réagir 0,20 mol d'acide éthanoïque avec
0,20 mol de propan-1-ol. Après séparation, on
obtient 13,3 g d'éthanoate de propyle.
Donnée : M(ester) = 102 g/mol.

Quel est le rendement de cette synthèse ?





les cétones
les acides carboxyliques
les esters
les alcools






éthanoate d'éthyle
propanoate de méthyle
méthanoate de propyle
éthanoate de méthyle






rapide et totale
lente et totale
rapide et limitée
lente et limitée






0,67 mol
1,0 mol
0,33 mol
0,50 mol






augmenter le rendement
accélérer sans pertes
éliminer l'eau
refroidir le ballon






augmente le rendement
est consommé
accélère la réaction
déplace l'équilibre






mettre un excès d'alcool
élever la température
ajouter un catalyseur
chauffer à reflux






l'éthanol
le propan-1-ol
le méthanol
le propan-2-ol






totale
limitée à 67 %
impossible
jml






13 %
67 %
33 %
65 %





